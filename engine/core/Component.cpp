/*
 * Implements the parts of a component that depend on its object and world. Enabling and disabling
 * run the lifecycle hooks at once, while destroy only sets marks for the world to act on later.
 * Routines and delayed calls are handed to the world's scheduler with this component as their
 * owner. Most of this reaches the world through the game object, so the component must be attached
 * first.
 */
#include "engine/core/Component.h"

#include <typeindex>

#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"

namespace engine {

Component::~Component() = default;

void Component::onTap(const TapEvent&) { tapUnhandled_ = true; }

// Clears the flag, then runs the handler: only the base onTap sets it again, so a flag still false
// means an override took the tap.
bool Component::deliverTap(const TapEvent& event) {
  // The handler may free this component (a scene change); then it certainly handled the tap.
  const auto token = lifeToken();
  tapUnhandled_ = false;
  onTap(event);
  // Must come before any member is read, because this object may already be freed; the token
  // outlives it.
  if (!token->target) return true;
  return !tapUnhandled_;
}

const char* Component::typeName() const {
  if (const auto* entry = ComponentRegistry::find(std::type_index(typeid(*this)))) {
    return entry->name.c_str();
  }
  return detail::demangledName(typeid(*this).name());
}

World& Component::world() const { return gameObject_->world(); }

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The new value is kept even when no hook can run now.
  if (!gameObject_ || destroying_ || !gameObject_->activeInHierarchy()) return;
  if (enabled && !enabledNotified_) {
    if (!awoken_) {
      // Set before the hook, so a nested setEnabled from inside awake cannot run awake twice.
      awoken_ = true;
      awake();
    }
    // Set before onEnable, so a handler that disables its own component still gets the matching
    // onDisable.
    enabledNotified_ = true;
    onEnable();
  } else if (!enabled && enabledNotified_) {
    enabledNotified_ = false;
    onDisable();
  }
}

RoutineHandle Component::startRoutine(Routine routine) {
  if (!gameObject_ || destroying_ || !gameObject_->activeInHierarchy()) {
    logError("routine not started: ", gameObject_ ? gameObject_->path() : std::string("?"),
             " is inactive or destroyed");
    return {};
  }
  return world().scheduler().start(this, std::move(routine));
}

void Component::stopRoutine(RoutineHandle handle) { world().scheduler().stop(handle); }

void Component::stopAllRoutines() { world().scheduler().stopAllOf(this); }

CallHandle Component::invoke(const std::string& name, double delay, std::function<void()> action,
                             TimeKind clock) {
  return world().scheduler().invoke(this, name, delay, std::move(action), clock);
}

CallHandle Component::invokeRepeating(const std::string& name, double delay, double repeat,
                                      std::function<void()> action, TimeKind clock) {
  return world().scheduler().invoke(this, name, delay, std::move(action), clock, repeat);
}

void Component::cancelInvoke(const std::string& name) { world().scheduler().cancelAllOf(this, name); }

bool Component::isInvoking(const std::string& name) const {
  return world().scheduler().isInvoking(this, name);
}

void Component::destroy() {
  if (destroying_) return;
  destroying_ = true;
  world().pendingDestroy_ = true;
  world().markOrderDirty();
}

float Component::deltaTime() const { return world().time().deltaTime(); }
float Component::unscaledDeltaTime() const { return world().time().unscaledDeltaTime(); }

}  // namespace engine
