#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Field.h"

namespace engine {

// What a parameter table does to its object.
enum class TweenKind {
  MoveTo,
  MoveBy,
  MoveFrom,  // jumps to the value, then moves back to where it was
  ScaleTo,
  ScaleBy,  // multiplies the scale
  ScaleFrom,
  RotateTo,
  RotateBy,  // z in turns: 1 is a full turn
  PunchScale,
  ShakePosition,
};

// How a parameter table repeats: not at all, from the start forever, or back and forth forever.
enum class TableLoop { None, Loop, PingPong };

// A tween described by named parameters, for small scene components and data:
//   {"kind": "moveBy", "y": 30, "time": 0.8, "easeType": "easeInOutSine", "loopType": "pingPong"}
// Played with TweenSystem::play. Axes: x and y (positions, scales, punch and shake amounts), z
// (rotation: degrees for rotateTo, turns for rotateBy). An absent axis is left alone.
struct TweenTable {
  TweenKind kind = TweenKind::MoveTo;
  std::optional<float> x;
  std::optional<float> y;
  std::optional<float> z;
  float time = 1.0f;
  float delay = 0.0f;
  // Units (or degrees) per second; when above 0 it replaces time.
  float speed = 0.0f;
  // An ease name ("easeOutBack", "linear"); empty for the project default.
  std::string easeType;
  TableLoop loopType = TableLoop::None;
  // Local position (or rotation) instead of the world one.
  bool isLocal = false;
  std::function<void()> onComplete;
  // A method, by its registered name, called on the components of the object at the end.
  std::string onCompleteMethod;

  // Scene fields: kind, x, y, z, time, delay, speed, easeType, loopType, isLocal, onComplete
  // (the method name). Kind and loop type are names ("moveBy", "pingPong").
  void visitFields(FieldVisitor& v);

  // Reads a table from JSON with the keys above (case does not matter). Empty, with `error` set,
  // for unknown keys, wrong types, bad names or a table without the axes its kind needs.
  static std::optional<TweenTable> fromJson(const nlohmann::json& json, std::string& error);
};

std::optional<TweenKind> tweenKindFromName(std::string_view name);
const char* tweenKindName(TweenKind kind);
std::optional<TableLoop> tableLoopFromName(std::string_view name);
const char* tableLoopName(TableLoop loop);

}  // namespace engine
