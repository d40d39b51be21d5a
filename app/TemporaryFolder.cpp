/*
 * Makes a uniquely named folder with mkdtemp and ties its removal to one owning object; an empty
 * path marks an object that owns nothing.
 */
#include "app/TemporaryFolder.h"

#include <stdlib.h>

#include <system_error>
#include <vector>

#include "engine/base/Log.h"

namespace app {

std::optional<TemporaryFolder> TemporaryFolder::create(const std::string& prefix, std::string& error) {
  std::error_code ec;
  const auto base = std::filesystem::temp_directory_path(ec);
  if (ec) {
    error = "no temporary folder: " + ec.message();
    return std::nullopt;
  }
  std::string pattern = (base / (prefix + "XXXXXX")).string();
  // mkdtemp writes the chosen name over the six X characters, so it needs a writable,
  // null-terminated copy.
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (!mkdtemp(buffer.data())) {
    error = "cannot make a folder in " + base.string();
    return std::nullopt;
  }
  return TemporaryFolder(std::filesystem::path(buffer.data()));
}

TemporaryFolder::TemporaryFolder(TemporaryFolder&& other) noexcept : path_(std::move(other.path_)) {
  // A moved-from path has no guaranteed value; clearing it keeps the other object's destructor
  // from deleting the folder now owned here.
  other.path_.clear();
}

TemporaryFolder& TemporaryFolder::operator=(TemporaryFolder&& other) noexcept {
  if (this != &other) {
    removeFolder();
    path_ = std::move(other.path_);
    other.path_.clear();
  }
  return *this;
}

TemporaryFolder::~TemporaryFolder() { removeFolder(); }

void TemporaryFolder::removeFolder() {
  if (path_.empty()) return;
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
  if (ec) engine::logError("cannot remove ", path_.string(), ": ", ec.message());
  path_.clear();
}

}  // namespace app
