#pragma once

#include "engine/ui/EventList.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A control that runs onClick when tapped. It takes every tap that reaches it, so a tap on a
// non-interactable button does nothing and does not pass on to the parents.
// Fields: interactable, onClick (EventList).
class Button : public Selectable {
 public:
  EventList& onClick() { return onClick_; }

  // What a tap does: invokes onClick when the button is interactable (see isInteractable).
  // Returns whether it did.
  bool click();

  void onTap(const TapEvent&) override { click(); }
  void visitFields(FieldVisitor& v) override;

 private:
  EventList onClick_;
};

}  // namespace engine
