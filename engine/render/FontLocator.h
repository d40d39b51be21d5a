#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace engine {

// The font files texts are drawn with. `bold` is empty when only a regular face was found (the
// renderer then emboldens it).
struct FontFiles {
  std::filesystem::path regular;
  std::filesystem::path bold;
};

// Finds the game's font: one the game ships in <assets>/fonts/ (.ttf or .otf, in name order; a
// file whose name says "bold" is the bold face), else a system font from `systemFolders`
// (DejaVu Sans by default).
class FontLocator {
 public:
  static std::optional<FontFiles> find(const std::filesystem::path& assetsRoot);
  static std::optional<FontFiles> find(const std::filesystem::path& assetsRoot,
                                       const std::vector<std::filesystem::path>& systemFolders);
  static std::vector<std::filesystem::path> defaultSystemFolders();
};

}  // namespace engine
