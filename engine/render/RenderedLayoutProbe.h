#pragma once

#include <filesystem>
#include <memory>

#include "engine/testing/LayoutProbe.h"

namespace engine {

class SpriteCatalog;

// The layout check's view of the SDL front end: texts measured with the renderer's font and
// wrapping (SDL_ttf, the files FontLocator finds), sprites read with its loader (SDL_image, an SVG
// rasterised from its natural size). Needs no window.
class RenderedLayoutProbe : public testing::LayoutProbe {
 public:
  // Fonts from `assetsRoot` (or the system's); sprites found through `catalog`, which must
  // outlive the probe.
  RenderedLayoutProbe(const std::filesystem::path& assetsRoot, SpriteCatalog& catalog);
  ~RenderedLayoutProbe() override;
  RenderedLayoutProbe(const RenderedLayoutProbe&) = delete;
  RenderedLayoutProbe& operator=(const RenderedLayoutProbe&) = delete;

  // False when no font was found: texts then cannot be measured.
  bool hasFont() const;

  std::optional<TextBlock> measureText(const std::string& text, int pixelSize, bool bold,
                                       int wrapWidth) override;
  std::optional<Color> spriteColour(const std::string& sprite, UnitRect area) override;
  std::optional<UnitRect> spriteBounds(const std::string& sprite) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
