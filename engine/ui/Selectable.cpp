/*
 * Works out afresh at each call whether a control can be operated.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::isInteractable() const {
  return interactable_ && isActiveAndEnabled() && CanvasGroup::allowsInteraction(gameObject());
}

}  // namespace engine
