/*
 * Helpers for the preference store tests that look at files rather than values: whole files read
 * and written as raw bytes, a snapshot of a folder, and a guard that keeps a folder read-only for
 * a scope. Two snapshots, taken before and after a step, show which files it added, removed or
 * changed.
 */
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/testing/LogCapture.h"
#include "engine/testing/TempDir.h"

namespace engine::prefs_test {

using test::LogCapture;
using test::TempDir;

// A file that cannot be opened gives an empty string, the same as an empty file.
inline std::string readBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
  // The temporary stream closes at the end of the statement, so the bytes have left its buffer
  // before the caller opens the file.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Every plain file of a directory by name, with its bytes.
inline std::map<std::string, std::string> filesIn(const std::filesystem::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    // Subfolders are neither listed nor entered, so the bare file name is enough as a key.
    if (entry.is_regular_file()) files[entry.path().filename().string()] = readBytes(entry.path());
  }
  return files;
}

// Makes a folder read-only and gives it back writable, so the temporary folder can go.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(std::filesystem::path folder) : folder_(std::move(folder)) {
    namespace fs = std::filesystem;
    // Replaces the whole mode, which drops every write bit. Execute stays because without it the
    // files inside could not be opened.
    fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                 fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  }
  ~ReadOnlyFolder() {
    // Adds the owner's rights to the mode set above; it does not restore the mode the folder had
    // before.
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add);
  }
  // A copy would lift the protection as soon as the first of the two was destroyed.
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

 private:
  std::filesystem::path folder_;
};

}  // namespace engine::prefs_test
