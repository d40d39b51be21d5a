#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/Time.h"

namespace engine {

// A timed routine: a coroutine that waits with `co_await wait(s)`, `co_await waitReal(s)`,
// `co_await nextFrame()`, `co_await waitUntil(pred)` or `co_await otherRoutine()`. It is started
// through Component::startRoutine, which runs it up to its first wait.
class Routine {
 public:
  struct promise_type {
    std::coroutine_handle<> continuation;  // the routine awaiting this one, if any
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        auto next = h.promise().continuation;
        return next ? next : std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }
  Handle release() { return std::exchange(handle_, {}); }

  // Awaiting a routine runs it inline up to its first wait; the awaiting routine resumes when it
  // finishes.
  struct Awaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept {
      child.promise().continuation = parent;
      return child;
    }
    void await_resume() const {
      if (child && child.promise().error) std::rethrow_exception(child.promise().error);
    }
  };
  Awaiter operator co_await() & { return Awaiter{handle_}; }
  Awaiter operator co_await() && { return Awaiter{handle_}; }

 private:
  Handle handle_;
};

// What a suspended routine waits for.
struct WaitCondition {
  enum class Kind { Seconds, Frame, Until } kind = Kind::Frame;
  TimeKind clock = TimeKind::Game;
  double seconds = 0.0;
  std::function<bool()> until;
};

namespace detail {
// Records the wait of the routine being resumed; false when no routine is running (then the wait
// resumes at once).
bool suspendRunningRoutine(std::coroutine_handle<> resumeAt, WaitCondition condition);
}  // namespace detail

struct WaitAwaiter {
  WaitCondition condition;
  bool await_ready() const noexcept { return false; }
  bool await_suspend(std::coroutine_handle<> h) {
    return detail::suspendRunningRoutine(h, std::move(condition));
  }
  void await_resume() const noexcept {}
};

// Waits this many seconds of game time (frozen while the time scale is 0).
inline WaitAwaiter wait(double seconds) {
  return {WaitCondition{WaitCondition::Kind::Seconds, TimeKind::Game, seconds, {}}};
}
// Waits this many seconds of real time.
inline WaitAwaiter waitReal(double seconds) {
  return {WaitCondition{WaitCondition::Kind::Seconds, TimeKind::Real, seconds, {}}};
}
// Waits until the next frame.
inline WaitAwaiter nextFrame() {
  return {WaitCondition{WaitCondition::Kind::Frame, TimeKind::Game, 0.0, {}}};
}
// Checks the predicate once a frame and resumes when it holds.
inline WaitAwaiter waitUntil(std::function<bool()> predicate) {
  return {WaitCondition{WaitCondition::Kind::Until, TimeKind::Game, 0.0, std::move(predicate)}};
}

}  // namespace engine
