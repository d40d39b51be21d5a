#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace engine {

class Component;

struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

struct CallHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const CallHandle&) const = default;
};

// Runs timed routines and delayed calls. Each frame, everything whose wait is over resumes in
// order of due time, then of start order. Routines belong to a component and stop when its object
// is deactivated or destroyed; delayed calls are dropped when their owner is destroyed.
class Scheduler {
 public:
  explicit Scheduler(const Time& time);
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Runs the routine up to its first wait. Returns an empty handle when it finished at once.
  RoutineHandle start(Component* owner, Routine routine);
  void stop(RoutineHandle handle);
  void stopAllOf(const Component* owner);
  bool running(RoutineHandle handle) const;

  // Calls `action` after `delay` seconds of the given clock, then every `repeat` seconds when
  // repeat > 0. `name` lets the owner cancel it by name.
  CallHandle invoke(Object* owner, std::string name, double delay, std::function<void()> action,
                    TimeKind clock = TimeKind::Game, double repeat = 0.0);
  void cancel(CallHandle handle);
  void cancelAllOf(const Object* owner, const std::string& name = {});
  bool pending(CallHandle handle) const;
  bool isInvoking(const Object* owner, const std::string& name) const;

  // Resumes everything that is due. Called once a frame by the world, after the updates.
  void tick();

  std::size_t routineCount() const;
  std::size_t callCount() const;

  // Used by the wait awaiters.
  bool suspendRunning(std::coroutine_handle<> resumeAt, WaitCondition condition);

 private:
  struct Task;
  // A task whose wait is over this frame, with its sort keys and where it sat in tasks_.
  struct DueEntry {
    double due;
    std::uint64_t seq;
    std::uint64_t id;
    std::size_t index;
  };
  Task* findTask(std::uint64_t id, std::size_t hint) const;
  static bool ownerGone(const Task& task);
  bool due(const Task& task) const;
  double dueTime(const Task& task) const;
  void resume(Task& task);
  void destroyTask(Task& task);
  void sweep();

  const Time& time_;
  std::vector<std::unique_ptr<Task>> tasks_;
  std::vector<DueEntry> ready_;  // kept for its capacity
  std::uint64_t nextId_ = 1;
  std::uint64_t nextSeq_ = 1;
  Task* running_ = nullptr;
};

}  // namespace engine
