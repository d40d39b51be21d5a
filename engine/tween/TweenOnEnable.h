#pragma once

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTable.h"

namespace engine {

// Plays a parameter table on its object while enabled: a bobbing arrow, a spinning coin, a
// pulsing button. Disabling kills the tween and, with resetOnDisable, puts the transform back as
// it was when enabled, so showing and hiding the object again and again does not drift it.
// Fields: the table's (kind, x, y, z, time, delay, speed, easeType, loopType, isLocal,
// onComplete) and resetOnDisable.
class TweenOnEnable final : public Component {
 public:
  TweenTable& table() { return table_; }
  void setTable(TweenTable table) { table_ = std::move(table); }
  bool resetOnDisable() const { return resetOnDisable_; }
  void setResetOnDisable(bool on) { resetOnDisable_ = on; }
  TweenHandle handle() const { return handle_; }

  void onEnable() override;
  void onDisable() override;
  void visitFields(FieldVisitor& v) override;

 private:
  TweenTable table_;
  bool resetOnDisable_ = true;
  TweenHandle handle_;
  Vec2 savedPosition_;
  Vec2 savedScale_;
  float savedRotation_ = 0.0f;
};

}  // namespace engine
