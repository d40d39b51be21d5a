/*
 * Schedules the object's removal as soon as it awakes; the callback tests its reference in case
 * the object has already gone.
 */
#include "meta/NoRewarAvailableScript.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(NoRewarAvailableScript);

void NoRewarAvailableScript::awake() {
  engine::Ref<engine::GameObject> notice(&gameObject());
  invoke(
      "removeNotice", 0.8,
      [notice] {
        if (notice) notice->destroy();
      },
      engine::TimeKind::Real);
}
