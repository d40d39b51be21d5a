#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {
// The scheduler whose routine is being resumed; the wait awaiters report to it.
thread_local Scheduler* activeScheduler = nullptr;
// True for a component that is gone or will be freed at the end of this frame.
bool componentGone(const Component* c) { return !c || c->destroying() || c->gameObject().destroying(); }

}  // namespace

struct Scheduler::Task {
  std::uint64_t id = 0;
  std::uint64_t seq = 0;
  bool isRoutine = false;
  bool finished = false;
  int executing = 0;  // steps of this routine on the call stack right now
  // Routine state: the outermost frame (owned) and the innermost one waiting to resume.
  Routine::Handle root;
  std::coroutine_handle<> resumeAt;
  const Component* routineOwner = nullptr;
  Ref<Component> routineOwnerRef;
  WaitCondition wait;
  double startedAt = 0.0;
  std::int64_t startedFrame = 0;
  // Delayed call state.
  const Object* callOwner = nullptr;
  Ref<Object> callOwnerRef;
  // The owner's kind, found once when the call is made.
  const Component* callOwnerComponent = nullptr;
  const GameObject* callOwnerObject = nullptr;
  bool hasOwner = false;
  std::string name;
  std::function<void()> action;
  double repeat = 0.0;
};

bool detail::suspendRunningRoutine(std::coroutine_handle<> resumeAt, WaitCondition condition) {
  if (!activeScheduler) {
    logError("a routine waited outside the scheduler; it resumes at once");
    return false;
  }
  return activeScheduler->suspendRunning(resumeAt, std::move(condition));
}

Scheduler::Scheduler(const Time& time) : time_(time) {}

Scheduler::~Scheduler() {
  for (auto& t : tasks_) destroyTask(*t);
}

bool Scheduler::suspendRunning(std::coroutine_handle<> resumeAt, WaitCondition condition) {
  if (!running_) return false;
  running_->resumeAt = resumeAt;
  running_->wait = std::move(condition);
  running_->startedAt = time_.now(running_->wait.clock);
  running_->startedFrame = time_.frameCount();
  return true;
}

RoutineHandle Scheduler::start(Component* owner, Routine routine) {
  if (!routine.valid()) return {};
  auto task = std::make_unique<Task>();
  task->id = nextId_++;
  task->seq = nextSeq_++;
  task->isRoutine = true;
  task->root = routine.release();
  task->resumeAt = task->root;
  task->routineOwner = owner;
  task->routineOwnerRef = Ref<Component>(owner);
  Task& ref = *task;
  tasks_.push_back(std::move(task));
  resume(ref);
  if (ref.finished) return {};
  return RoutineHandle{ref.id};
}

void Scheduler::resume(Task& task) {
  Scheduler* previousScheduler = activeScheduler;
  Task* previousTask = running_;
  activeScheduler = this;
  running_ = &task;
  std::coroutine_handle<> next = task.resumeAt;
  task.resumeAt = {};
  ++task.executing;
  next.resume();
  --task.executing;
  running_ = previousTask;
  activeScheduler = previousScheduler;
  if (task.executing > 0) return;  // an outer step of the same routine finishes the bookkeeping
  if (task.finished) {
    // Stopped from inside its own step: free it now that it is suspended.
    destroyTask(task);
    return;
  }
  if (task.root.done()) {
    if (auto error = task.root.promise().error) {
      try {
        std::rethrow_exception(error);
      } catch (const std::exception& e) {
        logError("routine ended by an exception: ", e.what());
      } catch (...) {
        logError("routine ended by an unknown exception");
      }
    }
    task.finished = true;
    destroyTask(task);
  } else if (!task.resumeAt) {
    // Suspended on something other than our waits: treat as a one-frame wait on its root.
    logError("routine suspended without a wait; resuming it next frame");
    task.resumeAt = task.root;
    task.wait = WaitCondition{};
    task.startedFrame = time_.frameCount();
  }
}

void Scheduler::destroyTask(Task& task) {
  task.finished = true;
  if (task.root) {
    // The root frame owns any nested routine frames it is awaiting.
    auto root = std::exchange(task.root, {});
    if (task.executing == 0) {
      root.destroy();
    } else {
      task.root = root;  // destroyed once its step returns
    }
  }
  task.action = nullptr;
}

void Scheduler::stop(RoutineHandle handle) {
  if (!handle) return;
  for (auto& t : tasks_) {
    if (t->id == handle.id && t->isRoutine && !t->finished) {
      destroyTask(*t);
    }
  }
}

void Scheduler::stopAllOf(const Component* owner) {
  for (auto& t : tasks_) {
    if (t->isRoutine && !t->finished && t->routineOwner == owner) destroyTask(*t);
  }
}

bool Scheduler::running(RoutineHandle handle) const {
  return std::any_of(tasks_.begin(), tasks_.end(),
                     [&](auto& t) { return t->id == handle.id && t->isRoutine && !t->finished; });
}

CallHandle Scheduler::invoke(Object* owner, std::string name, double delay, std::function<void()> action,
                             TimeKind clock, double repeat) {
  auto task = std::make_unique<Task>();
  task->id = nextId_++;
  task->seq = nextSeq_++;
  task->callOwner = owner;
  task->callOwnerRef = Ref<Object>(owner);
  task->callOwnerComponent = dynamic_cast<const Component*>(owner);
  task->callOwnerObject = dynamic_cast<const GameObject*>(owner);
  task->hasOwner = owner != nullptr;
  task->name = std::move(name);
  task->action = std::move(action);
  task->repeat = repeat;
  task->wait = WaitCondition{WaitCondition::Kind::Seconds, clock, delay < 0.0 ? 0.0 : delay, {}};
  task->startedAt = time_.now(clock);
  task->startedFrame = time_.frameCount();
  CallHandle handle{task->id};
  tasks_.push_back(std::move(task));
  return handle;
}

void Scheduler::cancel(CallHandle handle) {
  for (auto& t : tasks_) {
    if (t->id == handle.id && !t->isRoutine) destroyTask(*t);
  }
}

void Scheduler::cancelAllOf(const Object* owner, const std::string& name) {
  for (auto& t : tasks_) {
    if (!t->isRoutine && !t->finished && t->callOwner == owner && (name.empty() || t->name == name)) {
      destroyTask(*t);
    }
  }
}

bool Scheduler::pending(CallHandle handle) const {
  return std::any_of(tasks_.begin(), tasks_.end(),
                     [&](auto& t) { return t->id == handle.id && !t->isRoutine && !t->finished; });
}

bool Scheduler::isInvoking(const Object* owner, const std::string& name) const {
  return std::any_of(tasks_.begin(), tasks_.end(), [&](auto& t) {
    return !t->isRoutine && !t->finished && t->callOwner == owner && (name.empty() || t->name == name);
  });
}

double Scheduler::dueTime(const Task& task) const {
  switch (task.wait.kind) {
    case WaitCondition::Kind::Seconds:
      return task.startedAt + task.wait.seconds;
    case WaitCondition::Kind::Frame:
    case WaitCondition::Kind::Until:
      return time_.now(task.wait.clock);
  }
  return 0.0;
}

bool Scheduler::due(const Task& task) const {
  if (task.finished) return false;
  // Nothing resumes in the frame it started waiting in.
  if (task.startedFrame >= time_.frameCount()) return false;
  switch (task.wait.kind) {
    case WaitCondition::Kind::Seconds:
      return time_.now(task.wait.clock) + 1e-9 >= task.startedAt + task.wait.seconds;
    case WaitCondition::Kind::Frame:
      return true;
    case WaitCondition::Kind::Until:
      return !task.wait.until || task.wait.until();
  }
  return false;
}

bool Scheduler::ownerGone(const Task& task) {
  if (task.isRoutine) return task.routineOwner && componentGone(task.routineOwnerRef.get());
  if (!task.hasOwner) return false;
  if (!task.callOwnerRef.get()) return true;
  if (task.callOwnerComponent) return componentGone(task.callOwnerComponent);
  return task.callOwnerObject && task.callOwnerObject->destroying();
}

Scheduler::Task* Scheduler::findTask(std::uint64_t id, std::size_t hint) const {
  // Tasks are only erased by the sweep at the end of a tick, so the index noted when the tick
  // began still holds, unless a tick ran inside this one.
  if (hint < tasks_.size() && tasks_[hint]->id == id) return tasks_[hint].get();
  auto it = std::find_if(tasks_.begin(), tasks_.end(), [&](auto& t) { return t->id == id; });
  return it == tasks_.end() ? nullptr : it->get();
}

void Scheduler::tick() {
  // Taken from the member and handed back, so a frame allocates nothing once it has grown, and a
  // tick run from inside a routine gets a list of its own.
  std::vector<DueEntry> ready = std::move(ready_);
  ready.clear();
  for (std::size_t i = 0; i < tasks_.size(); ++i) {
    Task& t = *tasks_[i];
    if (!t.finished && ownerGone(t)) {
      destroyTask(t);
      continue;
    }
    if (due(t)) ready.push_back({dueTime(t), t.seq, t.id, i});
  }
  std::sort(ready.begin(), ready.end(), [](const DueEntry& a, const DueEntry& b) {
    return a.due != b.due ? a.due < b.due : a.seq < b.seq;
  });
  for (const DueEntry& entry : ready) {
    // Earlier steps may have stopped or added tasks; look the task up again.
    Task* found = findTask(entry.id, entry.index);
    if (!found || found->finished) continue;
    Task& task = *found;
    if (ownerGone(task)) {
      destroyTask(task);
      continue;
    }
    if (task.isRoutine) {
      resume(task);
      continue;
    }
    // The call may cancel itself, which clears task.action: it runs from here, and a repeating
    // call gets it back afterwards.
    std::function<void()> action = std::move(task.action);
    task.action = nullptr;
    if (task.repeat > 0.0) {
      task.startedAt += task.wait.seconds;
      task.wait.seconds = task.repeat;
      task.startedFrame = time_.frameCount();
      struct GiveBack {
        Scheduler& scheduler;
        const DueEntry& entry;
        std::function<void()>& action;
        ~GiveBack() {
          Task* again = scheduler.findTask(entry.id, entry.index);
          if (again && !again->finished && !again->action) again->action = std::move(action);
        }
      } giveBack{*this, entry, action};
      if (action) action();
    } else {
      destroyTask(task);
      if (action) action();
    }
  }
  ready.clear();
  ready_ = std::move(ready);
  sweep();
}

void Scheduler::sweep() {
  std::erase_if(tasks_, [](const std::unique_ptr<Task>& t) { return t->finished && !t->root; });
}

std::size_t Scheduler::routineCount() const {
  return static_cast<std::size_t>(
      std::count_if(tasks_.begin(), tasks_.end(), [](auto& t) { return t->isRoutine && !t->finished; }));
}

std::size_t Scheduler::callCount() const {
  return static_cast<std::size_t>(
      std::count_if(tasks_.begin(), tasks_.end(), [](auto& t) { return !t->isRoutine && !t->finished; }));
}

}  // namespace engine
