/*
 * Keeps an event's two lists, the authored calls and the runtime listeners, and runs them; invoke
 * works from copies, so handlers may change the lists or free their owner.
 */
#include "engine/ui/EventList.h"

#include <algorithm>

namespace engine {

// Ids count up from 1 and are not reused after a removal, so an old id cannot remove a newer
// listener.
EventList::ListenerId EventList::addListener(Listener listener) {
  const ListenerId id = nextId_++;
  listeners_.emplace_back(id, std::move(listener));
  return id;
}

bool EventList::removeListener(ListenerId id) {
  auto it = std::find_if(listeners_.begin(), listeners_.end(), [id](const auto& l) { return l.first == id; });
  if (it == listeners_.end()) return false;
  listeners_.erase(it);
  return true;
}

void EventList::addPersistentCall(Ref<Component> target, std::string method, std::string argument) {
  calls_.push_back({std::move(target), std::move(method), std::move(argument)});
}

void EventList::invoke(std::string_view context) const {
  const std::vector<PersistentCall> calls = calls_;
  std::vector<Listener> listeners;
  listeners.reserve(listeners_.size());
  for (const auto& [id, listener] : listeners_) listeners.push_back(listener);
  // From here on `this` may be gone.
  for (const PersistentCall& call : calls) call.invoke(call.argument, context);
  for (const Listener& listener : listeners) {
    // Calling an empty std::function throws, so empty ones are skipped.
    if (listener) listener();
  }
}

}  // namespace engine
