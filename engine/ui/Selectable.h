#pragma once

#include "engine/core/Component.h"

namespace engine {

// Base of the controls the player operates (Button, InputField, Dropdown, Scrollbar).
// Field: interactable.
class Selectable : public Component {
 public:
  bool interactable() const { return interactable_; }
  void setInteractable(bool on) { interactable_ = on; }
  // Whether the control acts now: its own flag, active and enabled, and no enclosing CanvasGroup
  // that is non-interactable. The front end draws a non-interactable control dimmed.
  bool isInteractable() const;

  void visitFields(FieldVisitor& v) override { v("interactable", interactable_); }

 private:
  bool interactable_ = true;
};

}  // namespace engine
