#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/ui/Image.h"

namespace engine {

// The part of an image that its fill amount shows, in the unit square of the image (u to the
// right, v up, (0, 0) at the bottom left), as a list of triangles (three points each).
class FillGeometry {
 public:
  // The whole square for FillMethod::None or an amount of 1; nothing for an amount of 0. An origin
  // outside the method's range counts as 0.
  static std::vector<Vec2> triangles(FillMethod method, int origin, bool clockwise, float amount);
};

}  // namespace engine
