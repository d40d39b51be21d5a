#pragma once

#include "engine/core/GameObject.h"

namespace engine {

// Copies `original` and its subtree under `parent` without waking the copy: objects, transforms,
// flags and every component's declared fields. Links to objects inside the copied subtree are
// pointed at their copies.
GameObject& copyObjectTree(const GameObject& original, GameObject& parent);

}  // namespace engine
