#pragma once

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/scene/ChildIndex.h"

namespace engine {

struct LinkTarget {
  Object* object = nullptr;  // a GameObject, or a Component for a "#Class" path
  std::string error;         // why nothing was found; empty on success
};

// Finds what a link path names inside a scene file's objects, in the syntax linkPath() writes:
// "/A/B" from the top of the file (`top`, the hidden root that holds its top-level objects),
// "B", "B/C", "../B" or "." from `holder`. A "#Class" suffix picks that object's component of the
// registered class or of a subclass of it ("#Class" alone: the holder's own). With an index, each
// step finds its child without scanning the child list (see ChildIndex).
LinkTarget resolveLinkPath(std::string_view path, const GameObject& holder, const GameObject& top,
                           ChildIndex* index = nullptr);

}  // namespace engine
