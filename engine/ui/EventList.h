#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Field.h"
#include "engine/ui/PersistentCall.h"

namespace engine {

// An event such as a button's onClick: persistent calls authored in scene data, then runtime
// listeners added by code. Declared as a field (v("onClick", onClick_)); only the persistent calls
// are data, so a copied object keeps them and starts with no runtime listeners.
//   scene data: "onClick": {"calls": [{"target": ..., "method": ..., "argument": ...}]}
class EventList {
 public:
  using Listener = std::function<void()>;
  using ListenerId = std::uint64_t;

  // Returns an id for removeListener; never 0.
  ListenerId addListener(Listener listener);
  bool removeListener(ListenerId id);
  // Removes the runtime listeners; the persistent calls stay.
  void removeAllListeners() { listeners_.clear(); }
  std::size_t listenerCount() const { return listeners_.size(); }

  const std::vector<PersistentCall>& persistentCalls() const { return calls_; }
  void addPersistentCall(Ref<Component> target, std::string method, std::string argument = {});
  void clearPersistentCalls() { calls_.clear(); }

  // Persistent calls in order (each with its own argument), then runtime listeners in order;
  // `context` names the event in error lines (see eventContext). The
  // lists are read before the first call, so a listener that adds or removes listeners, or frees
  // this event's owner, affects only later invocations.
  void invoke(std::string_view context = {}) const;

  void visitFields(FieldVisitor& v) { v("calls", calls_); }

 private:
  std::vector<PersistentCall> calls_;
  std::vector<std::pair<ListenerId, Listener>> listeners_;
  ListenerId nextId_ = 1;
};

}  // namespace engine
