#pragma once

#include <cstddef>
#include <string_view>
#include <unordered_map>

#include "engine/core/GameObject.h"

namespace engine {

// Children by name, indexed once per parent on first use, so that resolving many links over a
// scene with long child lists stays linear. The tree must not change while the index is in use
// (the views it keeps point into the children's names).
class ChildIndex {
 public:
  // The first child of `parent` with the name that is not being destroyed, or null.
  const GameObject* find(const GameObject& parent, std::string_view name);

 private:
  static constexpr std::size_t kSearchedInPlace = 8;
  std::unordered_map<const GameObject*, std::unordered_map<std::string_view, const GameObject*>> byParent_;
};

}  // namespace engine
