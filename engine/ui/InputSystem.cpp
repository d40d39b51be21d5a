/*
 * Queues input and dispatches it in order once a frame. The queueing calls append to queue_;
 * beforeUpdate takes the batch and sends taps and presses through the hit test, drags and wheel
 * turns to a scroll view, and typing to the focused field. topmostHit picks a tap's target, and
 * deliver climbs from it until an object handles the tap. Capture, focus, press and last-tap
 * objects are held as Refs, read again at each use, because handlers may destroy them.
 */
#include "engine/ui/InputSystem.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"

namespace engine {
namespace {

bool collapsed(const GameObject& object) {
  const Vec2 s = object.lossyScale();
  return std::fabs(s.x) < 1e-6f || std::fabs(s.y) < 1e-6f;
}

// The caller has checked that the object is active in the hierarchy.
bool takesTaps(const GameObject& object) {
  for (const auto& c : object.components()) {
    if (c->enabled() && !c->destroying() && c->receivesTaps()) return true;
  }
  return false;
}

// One enabled group that does not block taps is enough, and topmostHit then skips the object's
// whole subtree.
bool blocksNoTaps(const GameObject& object) {
  for (const CanvasGroup* group : object.getComponents<CanvasGroup>()) {
    if (group->enabled() && !group->blocksTaps()) return true;
  }
  return false;
}

// Topmost first: the reverse of drawing order (later siblings and their subtrees before earlier
// ones, children before their parent).
GameObject* topmostHit(GameObject& object, Vec2 point) {
  // Stopping at an inactive object leaves out its subtree too, so what lies further down is known
  // to be active in the hierarchy.
  if (!object.activeSelf() || object.destroying()) return nullptr;
  if (!object.isRoot() && blocksNoTaps(object)) return nullptr;
  // Outside a mask neither the children nor the masking object can be hit, so the subtree is not
  // searched.
  if (!object.isRoot() && masksChildren(object) && !object.containsWorldPoint(point)) return nullptr;
  const auto& children = object.children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    if (GameObject* hit = topmostHit(**it, point)) return hit;
  }
  // Tested after the children, so a plain container that takes no taps can still hold the hit
  // object. A root is never a target itself.
  if (object.isRoot() || collapsed(object) || !takesTaps(object)) return nullptr;
  return object.containsWorldPoint(point) ? &object : nullptr;
}

}  // namespace

void InputSystem::tapAt(Vec2 designPoint) {
  // Checked when queued, so dispatching can rely on finite points.
  if (!std::isfinite(designPoint.x) || !std::isfinite(designPoint.y)) {
    logError("tap dropped: its position is not a finite point");
    return;
  }
  queue_.emplace_back(Tap{designPoint});
}

void InputSystem::pressBack() { queue_.emplace_back(Back{}); }

void InputSystem::queuePointer(Pointer::Phase phase, Vec2 point) {
  if (!std::isfinite(point.x) || !std::isfinite(point.y)) {
    logError("pointer dropped: its position is not a finite point");
    return;
  }
  queue_.emplace_back(Pointer{phase, point});
}

void InputSystem::pointerDown(Vec2 designPoint) { queuePointer(Pointer::Phase::Down, designPoint); }

void InputSystem::pointerMove(Vec2 designPoint) { queuePointer(Pointer::Phase::Move, designPoint); }

void InputSystem::pointerUp(Vec2 designPoint) { queuePointer(Pointer::Phase::Up, designPoint); }

void InputSystem::wheelAt(Vec2 designPoint, float steps) {
  if (!std::isfinite(designPoint.x) || !std::isfinite(designPoint.y) || !std::isfinite(steps)) {
    logError("wheel dropped: its position or turn is not finite");
    return;
  }
  queue_.emplace_back(Wheel{designPoint, steps});
}

void InputSystem::typeText(std::string utf8) { queue_.emplace_back(Typed{std::move(utf8)}); }

void InputSystem::pressEditKey(EditKey key) { queue_.emplace_back(key); }

InputField* InputSystem::focusedField() const {
  InputField* field = focused_.get();
  // The link can outlast the editing, as when the field was disabled, so the field's own flag
  // decides.
  return field && field->isFocused() ? field : nullptr;
}

void InputSystem::focus(InputField& field) {
  InputField* previous = focusedField();
  // Stored before the previous field ends its editing: that calls releaseFocus, which then sees
  // another field here and leaves the link alone.
  focused_ = Ref<InputField>(&field);
  if (previous && previous != &field) previous->endEdit();
}

void InputSystem::releaseFocus(const InputField& field) {
  if (focused_.get() == &field) focused_.reset();
}

void InputSystem::releaseCapture(const Component& component) {
  if (capture_.get() == &component) capture_.reset();
}

GameObject* InputSystem::hitTest(World& world, Vec2 designPoint) const {
  if (GameObject* kept = topmostHit(world.persistentRoot(), designPoint)) return kept;
  return topmostHit(world.sceneRoot(), designPoint);
}

void InputSystem::beforeUpdate(World& world) {
  backKeyDown_ = false;
  // Handlers may queue more input; that waits for the next frame.
  std::vector<Input> input = std::move(dispatching_);
  // A moved-from vector has an unspecified state, hence the clear. The swap then gives queue_ this
  // empty buffer with its capacity, so the two buffers take turns.
  input.clear();
  input.swap(queue_);
  for (const Input& item : input) {
    if (const Tap* tap = std::get_if<Tap>(&item)) {
      dispatchTap(world, tap->point);
    } else if (const Pointer* pointer = std::get_if<Pointer>(&item)) {
      dispatchPointer(world, *pointer);
    } else if (const Wheel* wheel = std::get_if<Wheel>(&item)) {
      dispatchWheel(world, *wheel);
    } else if (const Typed* typed = std::get_if<Typed>(&item)) {
      // Looked up for each item, so text queued after a tap on a field in the same frame already
      // goes to that field.
      if (InputField* field = focusedField()) field->insert(typed->text);
    } else if (const EditKey* key = std::get_if<EditKey>(&item)) {
      if (InputField* field = focusedField()) {
        if (*key == EditKey::Backspace) {
          field->deleteBackward();
        } else {
          field->endEdit();
        }
      }
    } else {
      // What remains is Back. The flag is set first, so onBack listeners see it too.
      backKeyDown_ = true;
      onBack_.invoke("back key");
    }
  }
  input.clear();
  dispatching_ = std::move(input);
}

ScrollRect* InputSystem::scrollViewOf(GameObject* object) {
  for (; object && !object->isRoot(); object = object->parent()) {
    for (const auto& c : object->components()) {
      auto* view = dynamic_cast<ScrollRect*>(c.get());
      // A view that is off or has no content is passed over, and the search goes on to an outer
      // one.
      if (view && view->isActiveAndEnabled() && !view->destroying() && view->content()) return view;
    }
  }
  return nullptr;
}

void InputSystem::dispatchPointer(World& world, const Pointer& pointer) {
  switch (pointer.phase) {
    case Pointer::Phase::Down: {
      // A press before the last one's release (a lost release) drops the last one.
      press_ = Press{};
      // While a component holds the capture, scroll views are not looked for, so the press reaches
      // the holder at once as a tap.
      ScrollRect* view = capture_.get() ? nullptr : scrollViewOf(hitTest(world, pointer.point));
      if (!view) {
        // press_ stays inactive here, so the move and release that follow do nothing.
        dispatchTap(world, pointer.point);
        return;
      }
      press_.active = true;
      press_.start = press_.last = pointer.point;
      press_.view = Ref<ScrollRect>(view);
      return;
    }
    case Pointer::Phase::Move: {
      if (!press_.active) return;
      if (!press_.dragging) {
        const Vec2 moved = pointer.point - press_.start;
        // From (0, 0), a move to (24, 0) is still a tap, while (18, 18) is about 25.5 away and
        // starts a drag. Once started, the drag lasts until the release, even if the pointer comes
        // back.
        if (std::sqrt(moved.x * moved.x + moved.y * moved.y) <= kDragDistance) return;
        press_.dragging = true;
      }
      // The view follows the pointer from where it was pressed, so nothing of the way is lost.
      ScrollRect* view = press_.view.get();
      if (view && view->isActiveAndEnabled()) {
        const GameObject& frame = view->gameObject();
        // Both points are taken into the view's local space, so the content moves in the view's
        // own units.
        view->scrollBy(frame.worldToLocal(pointer.point) - frame.worldToLocal(press_.last));
      }
      // Kept up to date even while the view is off, so it does not jump by the missed distance
      // when it is on again.
      press_.last = pointer.point;
      return;
    }
    case Pointer::Phase::Up: {
      const Press press = press_;
      // Cleared before the tap, so its handlers find no press held.
      press_ = Press{};
      // The tap goes where the press was, as a tap on press would have; not when the view went
      // meanwhile (a screen that closed under the finger).
      if (press.active && !press.dragging && press.view) dispatchTap(world, press.start);
      return;
    }
  }
}

void InputSystem::dispatchWheel(World& world, const Wheel& wheel) {
  ScrollRect* view = scrollViewOf(hitTest(world, wheel.point));
  if (!view) return;
  // With a sensitivity of 40, 2 steps give 80: (0, -80) for a view that scrolls vertically, (80,
  // 0) for one that does not.
  const float distance = wheel.steps * view->scrollSensitivity();
  // Turned away from the player, the content moves down to show what is above it.
  view->scrollBy(view->vertical() ? Vec2{0.0f, -distance} : Vec2{distance, 0.0f});
}

void InputSystem::dispatchTap(World& world, Vec2 point) {
  lastTarget_.reset();
  lastHandler_.reset();
  if (Component* holder = capture_.get()) {
    if (holder->isActiveAndEnabled() && !holder->gameObject().destroying()) {
      lastTarget_ = Ref<GameObject>(&holder->gameObject());
      if (holder->deliverTap(TapEvent{point})) lastHandler_ = lastTarget_;
      return;
    }
    // The holder is disabled, inactive or being destroyed: the capture ends, and this tap goes on
    // to the normal hit test.
    capture_.reset();
  }
  // Taken before delivery and compared after it. If a handler moved the focus or destroyed the
  // field, the comparison fails and the old pointer is not followed.
  InputField* editing = focusedField();
  GameObject* hit = hitTest(world, point);
  if (hit) {
    lastTarget_ = Ref<GameObject>(hit);
    deliver(*hit, TapEvent{point});
  }
  // A tap that lands anywhere but the field being edited ends its editing.
  if (editing && editing == focusedField() && lastHandler_.get() != &editing->gameObject())
    editing->endEdit();
}

bool InputSystem::tapObject(GameObject& object) {
  if (object.isRoot() || object.destroying() || !object.activeInHierarchy()) {
    logError("tap refused: ", object.isRoot() ? std::string("a world root") : object.path(),
             " is inactive or destroyed");
    return false;
  }
  // Goes around the queue, the hit test and the capture: the handlers run before this returns.
  lastTarget_ = Ref<GameObject>(&object);
  lastHandler_.reset();
  return deliver(object, TapEvent{object.position()});
}

bool InputSystem::deliver(GameObject& start, const TapEvent& event) {
  // Handlers may destroy objects, or free them outright by clearing the scene: hold weak handles.
  // The list is the member's (handed back at the end); a tap delivered from a handler gets its own.
  std::vector<Ref<Component>> components = std::move(handlers_);
  bool handled = false;
  Ref<GameObject> current(&start);
  while (GameObject* object = current.get()) {
    if (object->isRoot()) break;
    // Read before the handlers run, since one may free this object and the way up with it.
    Ref<GameObject> parent(object->parent());
    components.clear();
    // A copy, as handlers may add or remove components while the tap is being delivered.
    for (const auto& c : object->components()) components.emplace_back(c.get());
    for (const Ref<Component>& ref : components) {
      Component* c = ref.get();
      // Checked just before each call, because an earlier handler may have disabled or destroyed
      // this component.
      if (!c || !c->isActiveAndEnabled() || c->gameObject().destroying()) continue;
      if (c->deliverTap(event)) handled = true;
    }
    // Breaks after the whole object, so its other handlers get the tap too, and `current` still
    // names the object that took it.
    if (handled) break;
    current = parent;
  }
  components.clear();
  handlers_ = std::move(components);
  if (handled) {
    lastHandler_ = current;
  } else {
    // Needed although callers reset it: a tap delivered from within a handler may have set it
    // meanwhile.
    lastHandler_.reset();
  }
  return handled;
}

}  // namespace engine
