/*
 * Delivers application events to subscribers while tracking the paused and quit state that decides
 * whether an event is passed on. The subscriber list lives in a shared block, which subscription
 * tokens refer to weakly and a running emit() holds strongly, so either may outlast the lifecycle
 * object.
 */
#include "engine/services/AppLifecycle.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/base/Log.h"

namespace engine {

struct AppLifecycle::Listeners {
  struct Entry {
    uint64_t id;
    // Shared so that a snapshot copies only pointers, and a handler that unsubscribes itself is
    // not destroyed while it runs.
    std::shared_ptr<Handler> handler;
  };
  std::vector<Entry> entries;
  uint64_t nextId = 1;
  bool ownerAlive = true;

  bool contains(uint64_t id) const {
    return std::any_of(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; });
  }
};

const char* appEventName(AppEvent event) {
  switch (event) {
    case AppEvent::Pause:
      return "Pause";
    case AppEvent::Resume:
      return "Resume";
    case AppEvent::Quit:
      return "Quit";
  }
  return "?";
}

AppLifecycle::AppLifecycle() : listeners_(std::make_shared<Listeners>()) {}

// Tells an emit() still on the stack, when a handler destroyed this object, to call no further
// handlers.
AppLifecycle::~AppLifecycle() { listeners_->ownerAlive = false; }

Subscription AppLifecycle::subscribe(Handler handler) {
  if (!handler) return {};
  const uint64_t id = listeners_->nextId++;
  listeners_->entries.push_back({id, std::make_shared<Handler>(std::move(handler))});
  std::weak_ptr<Listeners> weak = listeners_;
  return Subscription([weak, id] {
    if (auto listeners = weak.lock()) {
      std::erase_if(listeners->entries, [id](const Listeners::Entry& e) { return e.id == id; });
    }
  });
}

void AppLifecycle::emit(AppEvent event) {
  // The state changes before any handler runs, so a handler that emits the same event again
  // returns here instead of recursing.
  switch (event) {
    case AppEvent::Pause:
      if (paused_) return;
      paused_ = true;
      break;
    case AppEvent::Resume:
      if (!paused_) return;
      paused_ = false;
      break;
    case AppEvent::Quit:
      if (quitRequested_) return;
      quitRequested_ = true;
      break;
  }
  logDebug("app event ", appEventName(event));
  // Handlers may subscribe, unsubscribe or destroy this object while they run: walk a snapshot,
  // keep the list alive, and skip entries removed meanwhile.
  const std::shared_ptr<Listeners> listeners = listeners_;
  const std::vector<Listeners::Entry> snapshot = listeners->entries;
  for (const Listeners::Entry& entry : snapshot) {
    // From here the loop touches only locals, because `this` may already be gone.
    if (!listeners->ownerAlive) return;
    if (listeners->contains(entry.id)) (*entry.handler)(event);
  }
}

}  // namespace engine
