#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace engine {

// The game's managers are singletons reached through a static handle. Call from awake():
// the first instance claims the slot (and, when `keep`, its top-level object is kept across scene
// loads); a later duplicate destroys its own object and returns false. The slot reads empty once
// the instance is gone, and tests reset it with slot.reset().
template <class T>
bool claimSingleton(Ref<T>& slot, T& self, bool keep = true) {
  if (T* current = slot.get(); current && current != &self) {
    self.gameObject().destroy();
    return false;
  }
  slot = Ref<T>(&self);
  if (keep) {
    GameObject* top = &self.gameObject();
    while (top->parent() && !top->parent()->isRoot()) top = top->parent();
    self.world().keepAcrossLoads(*top);
  }
  return true;
}

}  // namespace engine
