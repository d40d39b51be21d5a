#pragma once

#include <functional>
#include <string>

#include "engine/core/Field.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TapEvent.h"
#include "engine/core/Time.h"

namespace engine {

class GameObject;
class World;

// A behaviour attached to a game object. The world calls the hooks below; each may create,
// activate or destroy objects (destruction takes effect at the end of the frame).
class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  // Called once, when the object is first active in the hierarchy (at creation for an active
  // object), before onEnable. Fields have been loaded and links resolved by then.
  virtual void awake() {}
  // Called whenever the component becomes active and enabled.
  virtual void onEnable() {}
  // Called once, on the first frame the component is active and enabled, before its first update.
  virtual void start() {}
  // Called every frame while active and enabled, in execution order (per class, then scene order).
  virtual void update() {}
  // Called whenever the component stops being active and enabled, and before onDestroy.
  virtual void onDisable() {}
  // Called once, just before the component is freed, for components that were awoken.
  virtual void onDestroy() {}
  // Called when the player taps the object, or a child of it with no tap handler of its own.
  // Overrides must not call this base version: reaching it is how the input system knows that a
  // component does not handle taps, and passes the tap on to the parent.
  virtual void onTap(const TapEvent&);
  // True for components that make their object a tap target (an image that receives taps).
  virtual bool receivesTaps() const { return false; }
  // Delivers a tap; false when the component has no tap handler.
  bool deliverTap(const TapEvent& event);
  // Declares the component's authored fields, once, for loading, copying, validation and dumps.
  virtual void visitFields(FieldVisitor&) {}

  // The registered class name ("Image"), or the demangled C++ name for unregistered classes.
  const char* typeName() const;

  GameObject& gameObject() const { return *gameObject_; }
  World& world() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  bool awoken() const { return awoken_; }
  bool started() const { return started_; }
  bool destroying() const { return destroying_; }
  // The registered execution order of the component's class (lower runs first; 0 when the class
  // is not registered), fixed when the component is attached.
  int executionOrder() const { return executionOrder_; }

  template <class T>
  T* getComponent() const;

  // Routines: owned by this component, stopped when its object is deactivated or destroyed.
  // Starting one on an inactive object logs an error and does nothing.
  RoutineHandle startRoutine(Routine routine);
  void stopRoutine(RoutineHandle handle);
  void stopAllRoutines();

  // Delayed calls: dropped when this component is destroyed; a disabled component still gets them.
  CallHandle invoke(const std::string& name, double delay, std::function<void()> action,
                    TimeKind clock = TimeKind::Game);
  CallHandle invokeRepeating(const std::string& name, double delay, double repeat,
                             std::function<void()> action, TimeKind clock = TimeKind::Game);
  void cancelInvoke(const std::string& name = {});
  bool isInvoking(const std::string& name) const;

  // Ends the component at the end of the frame.
  void destroy();

  // Shortcuts to the frame clock.
  float deltaTime() const;
  float unscaledDeltaTime() const;

 private:
  friend class GameObject;
  friend class World;

  GameObject* gameObject_ = nullptr;
  int executionOrder_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledNotified_ = false;  // onEnable ran without a matching onDisable
  bool destroying_ = false;
  bool tapUnhandled_ = false;
};

}  // namespace engine

// GameObject.h defines Component::getComponent and isActiveAndEnabled once both classes are complete.
#include "engine/core/GameObject.h"
