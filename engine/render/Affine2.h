#pragma once

#include <cmath>

#include "engine/base/Math.h"

namespace engine {

// A 2D affine map: x' = a x + c y + tx, y' = b x + d y + ty. The renderer composes one per object
// down the hierarchy instead of walking the parents for every corner it draws.
struct Affine2 {
  float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

  // Scale, then rotate (degrees, counter-clockwise), then translate: the order GameObject uses.
  static Affine2 trs(Vec2 translation, float degrees, Vec2 scale) {
    const float r = degrees * 3.14159265358979f / 180.0f;
    const float cs = std::cos(r), sn = std::sin(r);
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, translation.x, translation.y};
  }
  static Affine2 scaling(float s) { return {s, 0.0f, 0.0f, s, 0.0f, 0.0f}; }

  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

  // This map after `inner`: (this * inner)(p) == this(inner(p)).
  Affine2 operator*(const Affine2& inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
  }
};

}  // namespace engine
