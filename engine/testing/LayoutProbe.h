#pragma once

#include <optional>
#include <string>

#include "engine/base/Math.h"

namespace engine::testing {

// What the layout check asks of the front end: how a text comes out when it is wrapped and sized
// the way the renderer does it, and what a sprite looks like once it is read. The SDL front end
// answers with its own fonts and sprite loader (engine/render/RenderedLayoutProbe); a test can
// answer with a fake.
class LayoutProbe {
 public:
  // A text block as drawn, in pixels.
  struct TextBlock {
    int width = 0;
    int height = 0;
    int lines = 0;
    bool splitsWord = false;  // a word is broken across two lines
  };
  // A part of a sprite's unit square: 0..1 from the left and from the bottom.
  struct UnitRect {
    float x0 = 0.0f, y0 = 0.0f, x1 = 1.0f, y1 = 1.0f;
  };

  virtual ~LayoutProbe() = default;

  // The text drawn `pixelSize` high and wrapped at `wrapWidth` pixels; nullopt when it cannot be
  // measured (no font).
  virtual std::optional<TextBlock> measureText(const std::string& text, int pixelSize, bool bold,
                                               int wrapWidth) = 0;
  // The sprite's average colour over `area`, colour channels weighted by coverage, alpha the mean
  // coverage; nullopt for a sprite that cannot be read.
  virtual std::optional<Color> spriteColour(const std::string& sprite, UnitRect area) = 0;
  // The part of the sprite's unit square its visible pixels take; nullopt when it cannot be read
  // or shows nothing.
  virtual std::optional<UnitRect> spriteBounds(const std::string& sprite) = 0;
};

}  // namespace engine::testing
