#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Field.h"
#include "engine/ui/PersistentCall.h"

namespace engine {

// The text a value event hands to a persistent call.
std::string eventArgumentText(const std::string& value);
std::string eventArgumentText(int value);
std::string eventArgumentText(float value);

// An event that carries a value (an input field's text, a dropdown's index, a scrollbar's value).
// Same layout in scene data as EventList. A persistent call with an empty `argument` receives the
// event's value as text (ints in decimal, floats in their shortest exact form); one with an
// authored argument receives that argument.
template <class T>
class ValueEventList {
 public:
  using Listener = std::function<void(const T&)>;
  using ListenerId = std::uint64_t;

  ListenerId addListener(Listener listener) {
    const ListenerId id = nextId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
  }
  bool removeListener(ListenerId id) {
    auto it =
        std::find_if(listeners_.begin(), listeners_.end(), [id](const auto& l) { return l.first == id; });
    if (it == listeners_.end()) return false;
    listeners_.erase(it);
    return true;
  }
  void removeAllListeners() { listeners_.clear(); }
  std::size_t listenerCount() const { return listeners_.size(); }

  const std::vector<PersistentCall>& persistentCalls() const { return calls_; }
  void addPersistentCall(Ref<Component> target, std::string method, std::string argument = {}) {
    calls_.push_back({std::move(target), std::move(method), std::move(argument)});
  }
  void clearPersistentCalls() { calls_.clear(); }

  // As EventList::invoke: persistent calls, then listeners, over lists read before the first call.
  void invoke(const T& value, std::string_view context = {}) const {
    const std::vector<PersistentCall> calls = calls_;
    std::vector<Listener> listeners;
    listeners.reserve(listeners_.size());
    for (const auto& entry : listeners_) listeners.push_back(entry.second);
    const T copy = value;  // the value may live in the owner, which a call may free
    const std::string text = eventArgumentText(copy);
    for (const PersistentCall& call : calls)
      call.invoke(call.argument.empty() ? text : call.argument, context);
    for (const Listener& listener : listeners) {
      if (listener) listener(copy);
    }
  }

  void visitFields(FieldVisitor& v) { v("calls", calls_); }

 private:
  std::vector<PersistentCall> calls_;
  std::vector<std::pair<ListenerId, Listener>> listeners_;
  ListenerId nextId_ = 1;
};

using StringEvent = ValueEventList<std::string>;
using IntEvent = ValueEventList<int>;
using FloatEvent = ValueEventList<float>;

}  // namespace engine
