/*
 * Turns a call stored as data into a real one, looking up the component and then its registered
 * method each time it runs. Either lookup may fail, and the call is then logged and skipped.
 */
#include "engine/ui/PersistentCall.h"

#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace engine {

std::string eventContext(const Component& owner, const char* field) {
  return owner.gameObject().path() + "#" + owner.typeName() + "." + field;
}

// The stored `argument` is not used here: the caller chooses which text to pass.
bool PersistentCall::invoke(const std::string& argumentText, std::string_view context) const {
  Component* component = target.get();
  if (!component) {
    logError("event ", context.empty() ? std::string_view("?") : context, ": call to '", method,
             "' skipped, its target is missing");
    return false;
  }
  const ComponentRegistry::Method* found = ComponentRegistry::findMethod(*component, method);
  if (!found) {
    logError("event ", context.empty() ? std::string_view("?") : context, ": ", component->typeName(), " on ",
             component->gameObject().path(), " has no method '", method, "'; call skipped");
    return false;
  }
  (*found)(*component, argumentText);
  // True means that the method was found and called; its own outcome is not reported.
  return true;
}

}  // namespace engine
