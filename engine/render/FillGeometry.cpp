/*
 * Cuts the unit square down to its filled part: a rectangle of two triangles for straight fills, a
 * fan around the centre for radial ones. Empty and full amounts are settled first, so the code for
 * each method sees an amount strictly between 0 and 1.
 */
#include "engine/render/FillGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

void addRect(std::vector<Vec2>& out, float u0, float v0, float u1, float v1) {
  out.insert(out.end(), {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v0}, {u1, v1}, {u0, v1}});
}

// Where a ray from the centre at `degrees` leaves the unit square.
Vec2 onSquare(float degrees) {
  const float r = degrees * kPi / 180.0f;
  const float dx = std::cos(r), dy = std::sin(r);
  // Stretches the direction until its larger component is 0.5, which is the distance from the
  // centre to a side. At 45 degrees both components reach 0.5 and the point is the corner (1, 1);
  // at 0 degrees it is (1, 0.5).
  const float t = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
  return {0.5f + dx * t, 0.5f + dy * t};
}

void addRadial(std::vector<Vec2>& out, int origin, bool clockwise, float amount) {
  // Origins: bottom, right, top, left.
  static constexpr float kStart[] = {-90.0f, 0.0f, 90.0f, 180.0f};
  const float start = kStart[origin >= 0 && origin <= 3 ? origin : 0];
  // Angles grow counterclockwise because v points up, so a clockwise sweep is negative. From the
  // bottom, clockwise by 0.25, it runs from -90 to -180 and passes the corner at -135: two
  // triangles that cover the lower left quarter.
  const float sweep = amount * 360.0f * (clockwise ? -1.0f : 1.0f);
  const float end = start + sweep;

  // The arc's points: its ends and every corner of the square in between, in sweep order.
  std::vector<float> angles{start};
  const float lo = std::min(start, end), hi = std::max(start, end);
  std::vector<float> corners;
  // Starts at the last corner angle at or below lo, hence the check inside. Both comparisons are
  // strict, so an end that lies on a corner adds no empty triangle.
  for (float corner = std::floor((lo - 45.0f) / 90.0f) * 90.0f + 45.0f; corner < hi; corner += 90.0f) {
    if (corner > lo) corners.push_back(corner);
  }
  if (clockwise) std::reverse(corners.begin(), corners.end());
  angles.insert(angles.end(), corners.begin(), corners.end());
  angles.push_back(end);

  const Vec2 centre{0.5f, 0.5f};
  for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
    out.push_back(centre);
    out.push_back(onSquare(angles[i]));
    out.push_back(onSquare(angles[i + 1]));
  }
}

}  // namespace

std::vector<Vec2> FillGeometry::triangles(FillMethod method, int origin, bool clockwise, float amount) {
  std::vector<Vec2> out;
  if (!(amount > 0.0f)) return out;  // NaN too
  if (method == FillMethod::None || amount >= 1.0f) {
    addRect(out, 0.0f, 0.0f, 1.0f, 1.0f);
    return out;
  }
  switch (method) {
    case FillMethod::Horizontal:
      // Origin 1 fills from the far side: an amount of 0.3 covers u from 0.7 to 1.
      if (origin == 1) {
        addRect(out, 1.0f - amount, 0.0f, 1.0f, 1.0f);
      } else {
        addRect(out, 0.0f, 0.0f, amount, 1.0f);
      }
      break;
    case FillMethod::Vertical:
      if (origin == 1) {
        addRect(out, 0.0f, 1.0f - amount, 1.0f, 1.0f);
      } else {
        addRect(out, 0.0f, 0.0f, 1.0f, amount);
      }
      break;
    case FillMethod::Radial360:
      addRadial(out, origin, clockwise, amount);
      break;
    case FillMethod::None:
      break;
  }
  return out;
}

}  // namespace engine
