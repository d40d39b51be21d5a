#pragma once

#include "engine/base/Math.h"

namespace engine {

// Maps the design screen (1080 x 1920 units, origin at its centre, y up) into a window's drawable
// pixels (origin top left, y down), letterboxed: the largest centred rectangle of the design's
// aspect, with bars on the other axis.
class Viewport {
 public:
  static constexpr float kDesignWidth = 1080.0f;
  static constexpr float kDesignHeight = 1920.0f;

  Viewport() : Viewport(540, 960) {}
  // A drawable of this many pixels; sizes below 1 count as 1.
  Viewport(int pixelWidth, int pixelHeight);

  int pixelWidth() const { return pixelWidth_; }
  int pixelHeight() const { return pixelHeight_; }
  // Pixels per design unit.
  float scale() const { return scale_; }
  // The design area in pixels.
  float left() const { return left_; }
  float top() const { return top_; }
  float width() const { return kDesignWidth * scale_; }
  float height() const { return kDesignHeight * scale_; }

  Vec2 toPixels(Vec2 design) const;
  Vec2 toDesign(Vec2 pixel) const;
  // Whether a pixel lies on the design area rather than on a bar.
  bool onDesignArea(Vec2 pixel) const;

  // A point the window reports in its own coordinates (which high-DPI systems scale) as a design
  // point; false when the window size is unknown, or when it falls on a bar unless `onBars`.
  bool windowToDesign(Vec2 windowPoint, Vec2 windowSize, Vec2& design, bool onBars = false) const;

 private:
  int pixelWidth_;
  int pixelHeight_;
  float scale_;
  float left_;
  float top_;
};

}  // namespace engine
