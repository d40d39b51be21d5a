/*
 * Holds a bar's value and handle size, both kept in 0..1 by the setters and again when fields are
 * visited. The value setters share assign(), which decides whether listeners hear of a change; a
 * tap is turned into a value and takes the notifying route. Field visits write the value directly
 * and raise no event.
 */
#include "engine/ui/Scrollbar.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace engine {

PANQUETTE_REGISTER_COMPONENT(Scrollbar);

namespace {
float clamp01(float v) { return v >= 0.0f ? (v <= 1.0f ? v : 1.0f) : 0.0f; }  // NaN -> 0
}  // namespace

void Scrollbar::assign(float value, bool notify) {
  // Checked before clamping, which would turn NaN into 0.
  if (std::isnan(value)) return;
  value = clamp01(value);
  if (value == value_) return;
  value_ = value;
  if (notify) onValueChanged_.invoke(value_, eventContext(*this, "onValueChanged"));
}

void Scrollbar::setValue(float value) { assign(value, true); }

void Scrollbar::setValueWithoutNotify(float value) { assign(value, false); }

void Scrollbar::setSize(float size) { size_ = clamp01(size); }

void Scrollbar::onTap(const TapEvent& event) {
  // A handle that fills the bar has nowhere to go, and 1 - size_ below would be zero.
  if (!isInteractable() || size_ >= 1.0f) return;
  const Vec2 local = gameObject().worldToLocal(event.position);
  const Vec2 extent = gameObject().size();
  const float length = vertical() ? extent.y : extent.x;
  if (!(length > 0.0f)) return;
  float along = ((vertical() ? local.y : local.x) + length * 0.5f) / length;  // 0..1 left/bottom first
  if (direction_ == ScrollbarDirection::RightToLeft || direction_ == ScrollbarDirection::TopToBottom) {
    along = 1.0f - along;
  }
  // Places the handle's centre at the tap: along 0.75 with size 0.2 gives 0.65 / 0.8 = 0.8125, so
  // the handle spans 0.65 to 0.85. Taps near the ends go past 0..1 and are clamped by assign().
  setValue((along - size_ * 0.5f) / (1.0f - size_));
}

void Scrollbar::visitFields(FieldVisitor& v) {
  Selectable::visitFields(v);
  v("value", value_);
  value_ = clamp01(value_);
  v("size", size_);
  size_ = clamp01(size_);
  v("direction", direction_);
  if (direction_ < ScrollbarDirection::LeftToRight || direction_ > ScrollbarDirection::TopToBottom) {
    logError("Scrollbar: direction ", static_cast<int>(direction_), " is not 0..3; left to right");
    direction_ = ScrollbarDirection::LeftToRight;
  }
  v("onValueChanged", onValueChanged_);
}

}  // namespace engine
