/*
 * Resolves a link path in three stages: it cuts off the class suffix, walks the object part one
 * segment at a time, then looks through the components of the object it reached. The walk carries
 * a single pointer that turns null when a step finds nothing, which ends the loop and is turned
 * into an error text after it.
 */
#include "engine/scene/LinkPath.h"

#include "engine/core/ComponentRegistry.h"

namespace engine {

LinkTarget resolveLinkPath(std::string_view path, const GameObject& holder, const GameObject& top,
                           ChildIndex* index) {
  // Made only for a message: most links resolve.
  auto quoted = [&] { return "link \"" + std::string(path) + "\""; };
  std::string_view objectPart = path;
  std::string_view classPart;
  // Cuts at the last '#', so "A#1#Image" gives object "A#1" and class "Image", while "A#1" alone
  // is read as class "1" on "A".
  const auto hash = path.rfind('#');
  const bool hasClass = hash != std::string_view::npos;
  if (hasClass) {
    objectPart = path.substr(0, hash);
    classPart = path.substr(hash + 1);
  }

  // Walked here rather than with GameObject::find so that ".." from a top-level object reaches the
  // top of the file, where its siblings are.
  const GameObject* object = &holder;
  if (!objectPart.empty() && objectPart.front() == '/') {
    object = &top;
    objectPart.remove_prefix(1);
  }
  while (object && !objectPart.empty()) {
    const auto slash = objectPart.find('/');
    const std::string_view part = objectPart.substr(0, slash);
    objectPart = slash == std::string_view::npos ? std::string_view{} : objectPart.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      object = object == &top ? nullptr : object->parent();
      continue;
    }
    if (index) {
      object = index->find(*object, part);
      continue;
    }
    const GameObject* next = nullptr;
    for (const auto& child : object->children()) {
      if (!child->destroying() && child->name() == part) {
        next = child.get();
        break;
      }
    }
    object = next;
  }
  // The hidden root may be passed through but not named: "/" ends on `top` and is an error, as is
  // "..", taken from a top-level object.
  if (!object || object == &top) return {nullptr, quoted() + " names no object"};
  if (!hasClass) return {const_cast<GameObject*>(object), {}};

  const ComponentRegistry::Entry* entry = ComponentRegistry::find(classPart);
  if (!entry) return {nullptr, quoted() + ": unknown component class \"" + std::string(classPart) + "\""};
  for (const auto& component : object->components()) {
    if (!component->destroying() && entry->isInstance(*component)) return {component.get(), {}};
  }
  return {nullptr, quoted() + ": " + object->path() + " has no " + entry->name + " component"};
}

}  // namespace engine
