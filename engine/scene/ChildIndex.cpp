#include "engine/scene/ChildIndex.h"

namespace engine {

const GameObject* ChildIndex::find(const GameObject& parent, std::string_view name) {
  // A short list is searched as it is: indexing it costs more than the searches it saves.
  if (parent.children().size() <= kSearchedInPlace) {
    for (const auto& child : parent.children()) {
      if (!child->destroying() && child->name() == name) return child.get();
    }
    return nullptr;
  }
  auto [slot, inserted] = byParent_.try_emplace(&parent);
  if (inserted) {
    for (const auto& child : parent.children()) {
      if (!child->destroying()) slot->second.try_emplace(child->name(), child.get());
    }
  }
  const auto it = slot->second.find(name);
  return it == slot->second.end() ? nullptr : it->second;
}

}  // namespace engine
