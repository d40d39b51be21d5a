#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/services/Subscription.h"

namespace engine {

enum class AppEvent { Pause, Resume, Quit };

const char* appEventName(AppEvent event);

// The application's pause (to the background), resume (back to the foreground) and quit events.
// The front end emits them; game code subscribes. Events that would not change the state are
// dropped: Pause while paused, Resume while not paused (so start-up is not a resume) and any Quit
// after the first, so a duplicate from the platform never saves twice or quits twice.
//
// Subscribers are called in subscription order. One that unsubscribes (itself or another) during
// an emit is not called afterwards; one that subscribes during an emit is first called on the next
// event. Tokens may outlive the lifecycle object.
class AppLifecycle {
 public:
  using Handler = std::function<void(AppEvent)>;

  AppLifecycle();
  ~AppLifecycle();
  AppLifecycle(const AppLifecycle&) = delete;
  AppLifecycle& operator=(const AppLifecycle&) = delete;

  [[nodiscard]] Subscription subscribe(Handler handler);

  void emit(AppEvent event);
  // Emits Quit (once); the front end ends its loop when quitRequested() is set.
  void requestQuit() { emit(AppEvent::Quit); }

  bool paused() const { return paused_; }
  bool quitRequested() const { return quitRequested_; }

 private:
  struct Listeners;

  std::shared_ptr<Listeners> listeners_;
  bool paused_ = false;
  bool quitRequested_ = false;
};

}  // namespace engine
