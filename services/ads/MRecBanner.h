#pragma once

#include "engine/core/Component.h"

// Shows a medium-rectangle advert of network B while its object is enabled.
class MRecBanner : public engine::Component {
 public:
  enum class RectBannerPosition {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    Centered = 3,
    CenterLeft = 4,
    CenterRight = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8,
  };

  RectBannerPosition rectBannerPosition = RectBannerPosition::TopCenter;

  void onEnable() override;
  void onDisable() override;
  void visitFields(engine::FieldVisitor& v) override;

  int view() const { return view_; }

 private:
  int view_ = 0;
};
