/*
 * Chooses the data folder by trying candidates in order and creating directories until one works,
 * then builds paths for plain file names inside it. Failures are logged, and resolve() still
 * returns a path when every candidate fails.
 */
#include "engine/services/DataFolder.h"

#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

#include "engine/base/Log.h"
#include "engine/services/LogText.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::optional<fs::path> env(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return fs::path(value);
}

bool makeDirectory(const fs::path& dir) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  // The return value of create_directories is no guide, as it is false for a directory that
  // already exists; what counts is whether a directory is there now.
  if (fs::is_directory(dir, ec)) return true;
  logError("DataFolder: cannot use ", dir.string(), " as the data folder",
           ec ? ": " + ec.message() : std::string());
  return false;
}

// Falls back to the path as given when it cannot be made absolute, so callers always get something
// to try.
fs::path absoluteOrSame(const fs::path& p) {
  std::error_code ec;
  fs::path result = fs::absolute(p, ec);
  return ec ? p : result.lexically_normal();
}

}  // namespace

fs::path DataFolder::resolve(const std::optional<fs::path>& flag) {
  std::vector<fs::path> candidates;
  if (flag && !flag->empty()) candidates.push_back(*flag);
  if (auto dir = env("PANQUETTE_DATA_DIR")) candidates.push_back(*dir);
  if (auto xdg = env("XDG_DATA_HOME"); xdg && xdg->is_absolute()) {
    candidates.push_back(*xdg / "panquette");
  }
  if (auto home = env("HOME")) candidates.push_back(*home / ".local" / "share" / "panquette");
  std::error_code ec;
  const fs::path temp = fs::temp_directory_path(ec);
  if (!ec) candidates.push_back(temp / "panquette");

  // Stops at the first success, so directories for later candidates are not created.
  for (const fs::path& candidate : candidates) {
    const fs::path dir = absoluteOrSame(candidate);
    if (makeDirectory(dir)) {
      logDebug("DataFolder: ", dir.string());
      return dir;
    }
  }
  logError("DataFolder: no usable data folder; using the current directory");
  return absoluteOrSame(".");
}

std::optional<fs::path> DataFolder::file(std::string_view name) const {
  // ".." is refused anywhere in the name, so "a..b" fails too, not just a parent reference.
  bool bad = name.empty() || name == "." || name.find("..") != std::string_view::npos;
  for (const char ch : name) {
    // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and pass for a control
    // character without this cast.
    const auto c = static_cast<unsigned char>(ch);
    if (c == '/' || c == '\\' || c < 0x20 || c == 0x7f) bad = true;
  }
  if (bad) {
    logError("DataFolder: refused file name \"", logText(name), "\"");
    return std::nullopt;
  }
  return root_ / fs::path(name);
}

}  // namespace engine
