/*
 * Holds a list of options, the chosen index and whether the list is open. Every change of the
 * index passes through clamped, which keeps selectedText within the options. A tap opens the list
 * through show, which takes the input capture; the next tap is turned into a row by optionIndexAt
 * and either selects it or just closes the list, and hide gives the capture back.
 */
#include "engine/ui/Dropdown.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/InputSystem.h"

namespace engine {

PANQUETTE_REGISTER_COMPONENT(Dropdown);
PANQUETTE_REGISTER_METHOD(Dropdown, setValue);

int Dropdown::clamped(int value) const {
  // With no options last is -1, and the final test turns that into 0.
  const int last = static_cast<int>(options_.size()) - 1;
  if (value > last) value = last;
  return value < 0 ? 0 : value;
}

void Dropdown::setOptions(std::vector<std::string> options) {
  options_ = std::move(options);
  value_ = clamped(value_);
  refreshCaption();
}

void Dropdown::addOption(const std::string& option) {
  options_.push_back(option);
  // The first option added to an empty list becomes the selected one, so the caption can change
  // here.
  refreshCaption();
}

void Dropdown::assign(int value, bool notify) {
  value = clamped(value);
  // Compared after clamping: with three options and value 2, setValue(9) changes nothing and runs
  // no event.
  if (value == value_) return;
  value_ = value;
  refreshCaption();
  // Comes last, so listeners see the new value and caption.
  if (notify) onValueChanged_.invoke(value_, eventContext(*this, "onValueChanged"));
}

void Dropdown::setValue(int value) { assign(value, true); }

void Dropdown::setValueWithoutNotify(int value) { assign(value, false); }

std::string Dropdown::selectedText() const {
  return options_.empty() ? std::string() : options_[static_cast<std::size_t>(value_)];
}

void Dropdown::setCaptionText(Ref<Text> caption) {
  captionText_ = caption;
  refreshCaption();
}

void Dropdown::refreshCaption() {
  if (Text* caption = captionText_.get()) caption->setText(selectedText());
}

void Dropdown::show() {
  if (expanded_ || !isInteractable()) return;
  expanded_ = true;
  if (auto* input = world().system<InputSystem>()) input->capture(*this);
}

void Dropdown::hide() {
  if (!expanded_) return;
  expanded_ = false;
  if (auto* input = world().system<InputSystem>()) input->releaseCapture(*this);
}

int Dropdown::optionIndexAt(Vec2 worldPoint) const {
  if (!expanded_) return -1;
  const Vec2 local = gameObject().worldToLocal(worldPoint);
  const Vec2 size = gameObject().size();
  if (size.y <= 0.0f || std::fabs(local.x) > size.x * 0.5f) return -1;
  // For a 100 by 20 dropdown with three options, local y -35 gives 25 below the edge, which is row
  // 1; 60 or more is past the last row.
  const float below = -size.y * 0.5f - local.y;  // distance below the dropdown's bottom edge
  // Written as a negation so that NaN is rejected too.
  if (!(below >= 0.0f) || below >= size.y * static_cast<float>(options_.size())) return -1;
  const auto row = static_cast<std::size_t>(below / size.y);
  return row < options_.size() ? static_cast<int>(row) : -1;
}

void Dropdown::select(int index) {
  if (!isInteractable()) return;
  // Closes first, so onValueChanged listeners find the list shut and the capture released.
  hide();
  setValue(index);
}

void Dropdown::onTap(const TapEvent& event) {
  if (!expanded_) {
    show();
    return;
  }
  const int row = optionIndexAt(event.position);
  if (row >= 0) {
    select(row);
  } else {
    hide();
  }
}

void Dropdown::visitFields(FieldVisitor& v) {
  Selectable::visitFields(v);
  v("options", options_);
  v("value", value_);
  // Clamps once both options and value have been visited, without running the event.
  value_ = clamped(value_);
  v("captionText", captionText_);
  v("onValueChanged", onValueChanged_);
}

}  // namespace engine
