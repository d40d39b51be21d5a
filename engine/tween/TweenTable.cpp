/*
 * Converts between tween parameters and a TweenTable by two routes that treat bad input
 * differently. Scene data goes through visitFields, which hands each field to a visitor and, on an
 * unknown kind or loop name, logs it and keeps the old value. JSON goes through fromJson, which
 * fills a fresh table key by key and gives up with a message at the first problem. Both rely on
 * the same case-blind name lookups, where a position in a name array doubles as the enum value.
 */
#include "engine/tween/TweenTable.h"

#include <array>
#include <cctype>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/tween/Ease.h"

namespace engine {

namespace {

// Indexed by TweenKind, so the order must follow the enum: position 7, "rotateBy", is
// TweenKind::RotateBy. A kind inserted in only one of the two would shift the names after it.
constexpr std::array<const char*, 10> kKindNames = {"moveTo",     "moveBy",       "moveFrom", "scaleTo",
                                                    "scaleBy",    "scaleFrom",    "rotateTo", "rotateBy",
                                                    "punchScale", "shakePosition"};
// Follows the order of TableLoop in the same way.
constexpr std::array<const char*, 3> kLoopNames = {"none", "loop", "pingPong"};

bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // tolower is only defined for unsigned char values and EOF, so a negative char has to be
    // converted first.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

// Scene data leaves an absent axis untouched; NaN stands for "absent" while visiting.
void visitAxis(FieldVisitor& v, const char* name, std::optional<float>& axis) {
  float value = axis ? *axis : std::numeric_limits<float>::quiet_NaN();
  // A visitor that doesn't touch the value leaves it NaN, so an absent axis stays absent; one that
  // writes a number makes the axis present.
  v(name, value);
  if (std::isnan(value)) {
    axis.reset();
  } else {
    axis = value;
  }
}

// Tells whether the axes the kind needs are present: z for the two rotations, x or y for the rest.
// A moveBy with only z gives false.
bool needsAxes(TweenKind kind, const TweenTable& t) {
  switch (kind) {
    case TweenKind::RotateTo:
    case TweenKind::RotateBy:
      return t.z.has_value();
    default:
      return t.x.has_value() || t.y.has_value();
  }
}

}  // namespace

std::optional<TweenKind> tweenKindFromName(std::string_view name) {
  for (std::size_t i = 0; i < kKindNames.size(); ++i) {
    if (sameName(name, kKindNames[i])) return static_cast<TweenKind>(i);
  }
  return std::nullopt;
}

const char* tweenKindName(TweenKind kind) { return kKindNames[static_cast<std::size_t>(kind)]; }

std::optional<TableLoop> tableLoopFromName(std::string_view name) {
  for (std::size_t i = 0; i < kLoopNames.size(); ++i) {
    if (sameName(name, kLoopNames[i])) return static_cast<TableLoop>(i);
  }
  return std::nullopt;
}

const char* tableLoopName(TableLoop loop) { return kLoopNames[static_cast<std::size_t>(loop)]; }

void TweenTable::visitFields(FieldVisitor& v) {
  std::string kindText = tweenKindName(kind);
  v("kind", kindText);
  if (auto k = tweenKindFromName(kindText)) {
    kind = *k;
  } else {
    logError("unknown tween kind \"", kindText, "\"; keeping ", tweenKindName(kind));
  }
  visitAxis(v, "x", x);
  visitAxis(v, "y", y);
  visitAxis(v, "z", z);
  v("time", time);
  v("delay", delay);
  v("speed", speed);
  v("easeType", easeType);
  std::string loopText = tableLoopName(loopType);
  v("loopType", loopText);
  if (auto l = tableLoopFromName(loopText)) {
    loopType = *l;
  } else {
    logError("unknown loop type \"", loopText, "\"; keeping ", tableLoopName(loopType));
  }
  v("isLocal", isLocal);
  v("onComplete", onCompleteMethod);
}

// Fills a local table, so the caller gets a complete one or nothing, and error is written only on
// failure. Keys that differ only in case, such as "X" and "x", are separate JSON members that fill
// the same field; the last one visited wins.
std::optional<TweenTable> TweenTable::fromJson(const nlohmann::json& json, std::string& error) {
  if (!json.is_object()) {
    error = "a tween table must be an object, not " + json.dump();
    return std::nullopt;
  }
  TweenTable t;
  bool hasKind = false;
  for (auto it = json.begin(); it != json.end(); ++it) {
    const std::string& key = it.key();
    const nlohmann::json& value = it.value();
    auto number = [&](float& out) {
      if (!value.is_number()) {
        error = "\"" + key + "\" must be a number, not " + value.dump();
        return false;
      }
      const double d = value.get<double>();
      // Checked as a double, before narrowing to float. NaN needs the isfinite test because
      // comparing it with 1e9 gives false.
      if (!std::isfinite(d) || std::fabs(d) > 1e9) {
        error = "\"" + key + "\" is out of range: " + value.dump();
        return false;
      }
      out = static_cast<float>(d);
      return true;
    };
    auto text = [&](std::string& out) {
      if (!value.is_string()) {
        error = "\"" + key + "\" must be a string, not " + value.dump();
        return false;
      }
      out = value.get<std::string>();
      return true;
    };
    auto axis = [&](std::optional<float>& out) {
      float f = 0.0f;
      if (!number(f)) return false;
      out = f;
      return true;
    };
    bool ok = true;
    if (sameName(key, "kind")) {
      std::string name;
      ok = text(name);
      if (ok) {
        auto k = tweenKindFromName(name);
        if (!k) {
          error = "unknown tween kind \"" + name + "\"";
          return std::nullopt;
        }
        t.kind = *k;
        hasKind = true;
      }
    } else if (sameName(key, "x")) {
      ok = axis(t.x);
    } else if (sameName(key, "y")) {
      ok = axis(t.y);
    } else if (sameName(key, "z")) {
      ok = axis(t.z);
    } else if (sameName(key, "time")) {
      ok = number(t.time);
    } else if (sameName(key, "delay")) {
      ok = number(t.delay);
    } else if (sameName(key, "speed")) {
      ok = number(t.speed);
    } else if (sameName(key, "easeType")) {
      ok = text(t.easeType);
      // An empty name passes, as it selects the default. Other names are looked up only to reject
      // unknown ones; the table keeps the text.
      if (ok && !t.easeType.empty() && !easeFromName(t.easeType)) {
        error = "unknown ease \"" + t.easeType + "\"";
        return std::nullopt;
      }
    } else if (sameName(key, "loopType")) {
      std::string name;
      ok = text(name);
      if (ok) {
        auto l = tableLoopFromName(name);
        if (!l) {
          error = "unknown loop type \"" + name + "\"";
          return std::nullopt;
        }
        t.loopType = *l;
      }
    } else if (sameName(key, "isLocal")) {
      if (!value.is_boolean()) {
        error = "\"isLocal\" must be true or false, not " + value.dump();
        return std::nullopt;
      }
      t.isLocal = value.get<bool>();
    } else if (sameName(key, "onComplete")) {
      ok = text(t.onCompleteMethod);
    } else {
      error = "unknown tween parameter \"" + key + "\"";
      return std::nullopt;
    }
    if (!ok) return std::nullopt;
  }
  // kind starts out as MoveTo, so the table alone can't show that the key was absent.
  if (!hasKind) {
    error = "a tween table needs a \"kind\"";
    return std::nullopt;
  }
  if (t.time < 0.0f || t.delay < 0.0f || t.speed < 0.0f) {
    error = "time, delay and speed cannot be negative";
    return std::nullopt;
  }
  // Has to wait until every key is read, since the axes and the kind can come in either order.
  // {"kind": "rotateBy", "x": 1} ends here with "rotateBy needs z".
  if (!needsAxes(t.kind, t)) {
    error = std::string(tweenKindName(t.kind)) +
            (t.kind == TweenKind::RotateTo || t.kind == TweenKind::RotateBy ? " needs z" : " needs x or y");
    return std::nullopt;
  }
  return t;
}

}  // namespace engine
