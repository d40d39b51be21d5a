/*
 * Connects a tap to the button's event list: onTap calls click, which invokes onClick only while
 * the control is interactable.
 */
#include "engine/ui/Button.h"

#include "engine/core/ComponentRegistry.h"

namespace engine {

PANQUETTE_REGISTER_COMPONENT(Button);

bool Button::click() {
  if (!isInteractable()) return false;
  onClick_.invoke(eventContext(*this, "onClick"));
  return true;
}

void Button::visitFields(FieldVisitor& v) {
  Selectable::visitFields(v);
  v("onClick", onClick_);
}

}  // namespace engine
