#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/ui/EventList.h"

namespace engine {

// Taps and the back key. The front end (or a test) queues input with tapAt and pressBack; the
// queue is dispatched in order at the start of the next frame, before the components' updates.
//
// A tap at a point goes to the topmost object under it that takes taps: active, not being
// destroyed, not collapsed to zero scale, with an active and enabled component whose receivesTaps()
// is true, and outside any CanvasGroup that does not block taps. Topmost means drawn last: the
// hierarchy in pre-order, later siblings over earlier ones, kept objects over the scene's. That
// object swallows the tap even when nothing handles it. The tap then goes up from that object
// through its parents to the first object with an active, enabled component that handles taps
// (overrides onTap), and to each such component of that object, in order.
//
// A double tap is two taps: each is hit-tested and delivered on its own.
//
// The pointer (the mouse's left button, a finger) comes as press, move and release. A press taps
// at once, as tapAt does, unless it lands in a scroll view: there the tap waits for the release, and
// a pointer that first moves further than kDragDistance drags the view instead, and taps nothing
// (nor does a release after the view is gone).
// Taps outside a RectMask do not reach its children.
class InputField;
class ScrollRect;

// Typed text goes to the text field that has the focus (the last one tapped); focusing another,
// Enter, or a tap that another object handles ends its editing.
class InputSystem final : public WorldSystem {
 public:
  // Input runs before the other systems of a frame.
  static constexpr int kPriority = -1000;
  int priority() const override { return kPriority; }

  // Queues a tap at a point in design units (1080 x 1920, origin at the centre, y up). A point that
  // is not finite is logged and dropped.
  void tapAt(Vec2 designPoint);
  // Queues a press of the back key.
  void pressBack();
  // Queue the pointer's press, a move while pressed and its release, in design units; a point that
  // is not finite is logged and dropped.
  static constexpr float kDragDistance = 24.0f;
  void pointerDown(Vec2 designPoint);
  void pointerMove(Vec2 designPoint);
  void pointerUp(Vec2 designPoint);
  // Queues turns of the mouse wheel over a point: positive steps turn it away from the player, and
  // the scroll view under the point shows what lies above (or, scrolling only sideways, to the left).
  void wheelAt(Vec2 designPoint, float steps);
  // Whether the pointer is dragging a scroll view now.
  bool dragging() const { return press_.active && press_.dragging; }
  // Queues typed text (UTF-8) for the focused field, and the keys that edit it.
  enum class EditKey { Backspace, Enter };
  void typeText(std::string utf8);
  void pressEditKey(EditKey key);

  // The field being edited, if any. InputField::focus calls focus; the previous field's editing
  // ends first.
  InputField* focusedField() const;
  void focus(InputField& field);
  void releaseFocus(const InputField& field);
  std::size_t pendingInput() const { return queue_.size(); }

  // True from the dispatch of a back press until the next frame's dispatch, so components that poll
  // it in update() see it for exactly one frame.
  bool backKeyDown() const { return backKeyDown_; }
  // Runs when a back press is dispatched, before the frame's updates.
  EventList& onBack() { return onBack_; }

  // Delivers a tap straight to an object, bubbling to its parents as a hit tap does (at the object's
  // position; no hit test). Refuses, with a log line, an object that is inactive or being
  // destroyed. Returns whether a handler took it.
  bool tapObject(GameObject& object);

  // The object a tap at the point would hit (before bubbling), or null.
  GameObject* hitTest(World& world, Vec2 designPoint) const;
  // The object the last dispatched tap hit (or was sent to), and the one whose handler took it.
  Ref<GameObject> lastTapTarget() const { return lastTarget_; }
  Ref<GameObject> lastTapHandler() const { return lastHandler_; }

  // While a component holds the capture (an open dropdown list), every dispatched tap goes to its
  // onTap instead, wherever it lands. The capture ends when released, or when the component is
  // gone, disabled or inactive.
  void capture(Component& component) { capture_ = Ref<Component>(&component); }
  void releaseCapture(const Component& component);
  Component* captured() const { return capture_.get(); }

  void beforeUpdate(World& world) override;

 private:
  struct Tap {
    Vec2 point;
  };
  struct Back {};
  struct Typed {
    std::string text;
  };
  struct Pointer {
    enum class Phase { Down, Move, Up } phase;
    Vec2 point;
  };
  struct Wheel {
    Vec2 point;
    float steps;
  };
  using Input = std::variant<Tap, Back, Typed, EditKey, Pointer, Wheel>;
  // A press that waits in a scroll view for its release or a drag.
  struct Press {
    bool active = false;
    bool dragging = false;
    Vec2 start;
    Vec2 last;
    Ref<ScrollRect> view;
  };

  void queuePointer(Pointer::Phase phase, Vec2 point);
  void dispatchPointer(World& world, const Pointer& pointer);
  void dispatchWheel(World& world, const Wheel& wheel);
  // The scroll view the object is in (itself or a parent), that is on; or null.
  static ScrollRect* scrollViewOf(GameObject* object);
  void dispatchTap(World& world, Vec2 point);
  // Bubbles from `object`; records the handling object in lastHandler_ and returns whether one
  // handled the tap.
  bool deliver(GameObject& object, const TapEvent& event);

  std::vector<Input> queue_;
  // Kept for their capacity, so dispatching a tap does not allocate once they have grown.
  std::vector<Input> dispatching_;
  std::vector<Ref<Component>> handlers_;
  bool backKeyDown_ = false;
  EventList onBack_;
  Ref<Component> capture_;
  Ref<InputField> focused_;
  Ref<GameObject> lastTarget_;
  Ref<GameObject> lastHandler_;
  Press press_;
};

}  // namespace engine
