/*
 * Fits the design area into the drawable once, at construction, as one scale and two margins; the
 * conversions both ways and the bar test then work from those.
 */
#include "engine/render/Viewport.h"

#include <algorithm>

namespace engine {

Viewport::Viewport(int pixelWidth, int pixelHeight)
    : pixelWidth_(std::max(pixelWidth, 1)), pixelHeight_(std::max(pixelHeight, 1)) {
  const float w = static_cast<float>(pixelWidth_);
  const float h = static_cast<float>(pixelHeight_);
  // For a 1080 x 1080 drawable the ratios are 1 and 0.5625; the smaller wins, so width() is 607.5
  // and left_ is 236.25. Both width() and height() use scale_, so it is set first.
  scale_ = std::min(w / kDesignWidth, h / kDesignHeight);
  left_ = (w - width()) * 0.5f;
  top_ = (h - height()) * 0.5f;
}

Vec2 Viewport::toPixels(Vec2 design) const {
  return {left_ + (design.x + kDesignWidth * 0.5f) * scale_,
          top_ + (kDesignHeight * 0.5f - design.y) * scale_};
}

Vec2 Viewport::toDesign(Vec2 pixel) const {
  return {(pixel.x - left_) / scale_ - kDesignWidth * 0.5f, kDesignHeight * 0.5f - (pixel.y - top_) / scale_};
}

bool Viewport::onDesignArea(Vec2 pixel) const {
  return pixel.x >= left_ && pixel.x < left_ + width() && pixel.y >= top_ && pixel.y < top_ + height();
}

bool Viewport::windowToDesign(Vec2 windowPoint, Vec2 windowSize, Vec2& design, bool onBars) const {
  // Written negated so that a NaN size is refused too.
  if (!(windowSize.x > 0.0f) || !(windowSize.y > 0.0f)) return false;
  const Vec2 pixel{windowPoint.x * static_cast<float>(pixelWidth_) / windowSize.x,
                   windowPoint.y * static_cast<float>(pixelHeight_) / windowSize.y};
  if (!onBars && !onDesignArea(pixel)) return false;
  design = toDesign(pixel);
  return true;
}

}  // namespace engine
