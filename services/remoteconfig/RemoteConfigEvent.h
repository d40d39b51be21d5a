#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/services/Subscription.h"
#include "services/remoteconfig/RemoteConfig.h"

// A list of listeners of remote configurations. A listener stays until its subscription ends, so
// an object that is gone never hears of a later configuration.
class RemoteConfigEvent {
 public:
  using Listener = std::function<void(const RemoteConfig&)>;

  [[nodiscard]] engine::Subscription subscribe(Listener listener) {
    const std::uint64_t id = state_->nextId++;
    state_->listeners.emplace_back(id, std::move(listener));
    std::weak_ptr<State> weak = state_;
    return engine::Subscription([weak, id] {
      if (auto state = weak.lock()) {
        std::erase_if(state->listeners, [id](const auto& entry) { return entry.first == id; });
      }
    });
  }
  // Calls the listeners subscribed now, in order; one that unsubscribes another during the call
  // only affects later events.
  void raise(const RemoteConfig& config) const {
    const auto listeners = state_->listeners;
    for (const auto& entry : listeners) {
      if (entry.second) entry.second(config);
    }
  }
  std::size_t listenerCount() const { return state_->listeners.size(); }

 private:
  struct State {
    std::uint64_t nextId = 1;
    std::vector<std::pair<std::uint64_t, Listener>> listeners;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};
