#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The scenes by build index, from a data file {"scenes": ["Splash", "Main Menu", ...]}.
class SceneBuildList {
 public:
  SceneBuildList() = default;
  explicit SceneBuildList(std::vector<std::string> scenes) : scenes_(std::move(scenes)) {}

  // Reads the file. A missing or malformed file, or one entry that is not a plain unique scene name,
  // logs an error and gives an empty list (a partial list would shift the indexes).
  static SceneBuildList read(const std::filesystem::path& file);

  const std::vector<std::string>& scenes() const { return scenes_; }
  std::size_t size() const { return scenes_.size(); }
  std::optional<std::string> nameAt(int index) const;
  // -1 when the scene is not listed.
  int indexOf(std::string_view name) const;

 private:
  std::vector<std::string> scenes_;
};

}  // namespace engine
