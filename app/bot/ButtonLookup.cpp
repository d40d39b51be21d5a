/*
 * Searches the scene tree depth first, a parent before its children, and returns the first object
 * whose button is usable and has a matching call, or null when none does.
 */
#include "app/bot/ButtonLookup.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"

namespace app::bot {
namespace {

// One matching call among several is enough; without an argument the method name alone decides.
bool calls(engine::Button& button, std::string_view method, std::optional<std::string_view> argument) {
  for (const auto& call : button.onClick().persistentCalls()) {
    if (call.method == method && (!argument || call.argument == *argument)) return true;
  }
  return false;
}

engine::GameObject* search(engine::GameObject& object, std::string_view method,
                           std::optional<std::string_view> argument) {
  // An inactive or dying object ends the search of its whole subtree, so its children are not
  // looked at.
  if (!object.activeInHierarchy() || object.destroying()) return nullptr;
  if (auto* button = object.getComponent<engine::Button>();
      button && button->isInteractable() && calls(*button, method, argument)) {
    return &object;
  }
  for (const auto& child : object.children()) {
    if (engine::GameObject* found = search(*child, method, argument)) return found;
  }
  return nullptr;
}

}  // namespace

engine::GameObject* ButtonLookup::find(engine::World& world, std::string_view method,
                                       std::optional<std::string_view> argument) {
  return search(world.sceneRoot(), method, argument);
}

}  // namespace app::bot
