#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace app {

// A new, empty folder under the system's temporary folder, removed with everything in it when the
// object goes. The bot's throwaway save lives in one.
class TemporaryFolder {
 public:
  // Nullopt, with `error` set, when no folder can be made.
  static std::optional<TemporaryFolder> create(const std::string& prefix, std::string& error);
  ~TemporaryFolder();
  TemporaryFolder(TemporaryFolder&& other) noexcept;
  TemporaryFolder& operator=(TemporaryFolder&& other) noexcept;
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  explicit TemporaryFolder(std::filesystem::path path) : path_(std::move(path)) {}
  void removeFolder();
  std::filesystem::path path_;
};

}  // namespace app
