#pragma once

#include "engine/base/Math.h"

namespace engine {

// A tap (mouse click or touch) in design coordinates: 1080 x 1920 units, origin at the centre of
// the screen, y up.
struct TapEvent {
  Vec2 position;
};

}  // namespace engine
