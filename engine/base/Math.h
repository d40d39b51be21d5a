/*
 * Small value types for 2D vectors and colours, with arithmetic, rotation and linear blending.
 * Both structs compare floats exactly, so values that differ only by rounding are unequal.
 */
#pragma once

#include <cmath>

namespace engine {

struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  // Multiplies component by component, not as a dot product: (2, 3) * (4, 5) is (8, 15).
  constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
  constexpr Vec2& operator+=(Vec2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  constexpr Vec2& operator-=(Vec2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  constexpr bool operator==(const Vec2&) const = default;

  float length() const { return std::sqrt(x * x + y * y); }
  // Rotates counter-clockwise by the given angle in degrees.
  Vec2 rotated(float degrees) const {
    const float r = degrees * 3.14159265358979f / 180.0f;
    const float c = std::cos(r), s = std::sin(r);
    // With y pointing up, (1, 0) turned by 90 degrees gives about (0, 1).
    return {x * c - y * s, x * s + y * c};
  }
};

inline Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
// t is not clamped, so values outside 0..1 extrapolate: lerp(2, 6, 1.5) is 8.
inline float lerp(float a, float b, float t) { return a + (b - a) * t; }

// Colour with components in 0..1, alpha last.
struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  constexpr bool operator==(const Color&) const = default;
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  // Transparent black, so blending white halfway to it halves the colour channels as well as
  // alpha.
  static constexpr Color clear() { return {0, 0, 0, 0}; }
};

inline Color lerp(Color a, Color b, float t) {
  return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

}  // namespace engine
