#include "engine/ui/RectMask.h"

#include "engine/core/ComponentRegistry.h"

namespace engine {

PANQUETTE_REGISTER_COMPONENT(RectMask);

bool masksChildren(const GameObject& object) {
  // Asked of every object a tap passes or a frame draws: no list is made.
  for (const auto& c : object.components()) {
    if (c->enabled() && !c->destroying() && dynamic_cast<const RectMask*>(c.get())) return true;
  }
  return false;
}

}  // namespace engine
