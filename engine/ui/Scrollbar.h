#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/ValueEventList.h"

namespace engine {

// Which way a scrollbar's value grows.
enum class ScrollbarDirection {
  LeftToRight = 0,
  RightToLeft = 1,
  BottomToTop = 2,
  TopToBottom = 3,
};

// A bar with a handle: the value (0..1) places the handle along the bar, the size (0..1) is the
// handle's share of the bar's length. A tap on an interactable bar moves the handle's centre to the
// tap, as far as it can go.
// Fields: interactable, value, size, direction (int, ScrollbarDirection), onValueChanged (FloatEvent).
class Scrollbar : public Selectable {
 public:
  float value() const { return value_; }
  // Clamps to 0..1 (NaN is ignored) and runs onValueChanged when the value changed.
  void setValue(float value);
  void setValueWithoutNotify(float value);
  float size() const { return size_; }
  void setSize(float size);
  ScrollbarDirection direction() const { return direction_; }
  void setDirection(ScrollbarDirection direction) { direction_ = direction; }
  bool vertical() const { return direction_ >= ScrollbarDirection::BottomToTop; }

  // The handle's span along the bar, 0..1 in the value's direction: [handleStart, handleStart + size].
  float handleStart() const { return value_ * (1.0f - size_); }

  FloatEvent& onValueChanged() { return onValueChanged_; }

  void onTap(const TapEvent& event) override;
  void visitFields(FieldVisitor& v) override;

 private:
  void assign(float value, bool notify);

  float value_ = 0.0f;
  float size_ = 0.2f;
  ScrollbarDirection direction_ = ScrollbarDirection::LeftToRight;
  FloatEvent onValueChanged_;
};

}  // namespace engine
