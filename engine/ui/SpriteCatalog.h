#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/base/Math.h"

namespace engine {

// Where sprites live and how large they are. A sprite is named by its path below
// <assets>/sprites/ without extension ("kitchen/egg" is sprites/kitchen/egg.svg or .png, SVG
// first). The natural size, in design units, is an SVG's width and height (px, or absolute units at
// 96 per inch; the viewBox when they are missing or relative) or a PNG's pixel size. Results are
// cached; a sprite with no readable size logs one error and reads as nullopt from then on.
// Usually a world service: world.setService(std::make_unique<SpriteCatalog>(assetsRoot)).
class SpriteCatalog {
 public:
  explicit SpriteCatalog(std::filesystem::path assetsRoot);

  const std::filesystem::path& assetsRoot() const { return root_; }

  // The sprite's file, or nullopt when the name is refused or no file matches (silent).
  std::optional<std::filesystem::path> locate(std::string_view sprite) const;
  std::optional<Vec2> naturalSize(std::string_view sprite);

  // Names that stay below sprites/: relative '/'-separated segments, none empty, "." or "..", and
  // no backslash, ':' or control character.
  static bool validName(std::string_view sprite);
  // Size readers over a file's bytes; nullopt when the data gives no size.
  static std::optional<Vec2> svgSize(std::string_view document);
  static std::optional<Vec2> pngSize(std::string_view bytes);

 private:
  std::optional<Vec2> readSize(std::string_view sprite) const;

  std::filesystem::path root_;
  std::mutex mutex_;
  std::unordered_map<std::string, std::optional<Vec2>> cache_;
};

}  // namespace engine
