#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"

namespace engine {

// The declared fields of a component as JSON: numbers, strings, [x, y] vectors, [r, g, b, a]
// colours, links as the target's path (a component link as "path#Class"), lists as arrays.
nlohmann::json dumpFields(Component& component);

// An object's state: name, path, flags, transform, and each component's class, enabled flag and
// fields; with `recursive`, its children too.
nlohmann::json dumpObject(const GameObject& object, bool recursive = false);

// The path a link to `target` is written as.
std::string linkPath(const Object* target);

}  // namespace engine
