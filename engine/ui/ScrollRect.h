#pragma once

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Scrollbar.h"

namespace engine {

// A scroll view: the object's rectangle is the viewport, `content` a larger object moved inside it.
// The normalized position is 0..1 per axis: x 0 shows the content's left edge, 1 its right edge;
// y 0 its bottom edge, 1 its top edge. An axis on which the content fits the viewport does not
// scroll (it reads 0). Linked scrollbars follow the content every frame and move it when they change.
// Geometry is taken in the scroll view's local space, assuming the content is not rotated relative
// to it.
// A pointer dragged in the view and the mouse wheel over it move the content (see InputSystem).
// Fields: content (link to an object), horizontal, vertical, horizontalScrollbar,
// verticalScrollbar (links to Scrollbars), scrollSensitivity.
class ScrollRect : public Component {
 public:
  Ref<GameObject> content() const { return content_; }
  void setContent(Ref<GameObject> content) { content_ = content; }
  // Whether scrollBy moves the content along each axis (setNormalizedPosition always does).
  bool horizontal() const { return horizontal_; }
  void setHorizontal(bool on) { horizontal_ = on; }
  bool vertical() const { return vertical_; }
  void setVertical(bool on) { vertical_ = on; }

  // Design units the content moves for one step of the mouse wheel.
  float scrollSensitivity() const { return scrollSensitivity_; }
  void setScrollSensitivity(float units) { scrollSensitivity_ = units; }

  Ref<Scrollbar> horizontalScrollbar() const { return horizontalScrollbar_; }
  void setHorizontalScrollbar(Ref<Scrollbar> bar);
  Ref<Scrollbar> verticalScrollbar() const { return verticalScrollbar_; }
  void setVerticalScrollbar(Ref<Scrollbar> bar);

  Vec2 normalizedPosition() const;
  // Moves the content so it shows the given position (each axis clamped to 0..1).
  void setNormalizedPosition(Vec2 position);
  void setHorizontalNormalizedPosition(float x);
  void setVerticalNormalizedPosition(float y);

  // Moves the content by `delta` (the scroll view's local units, as a drag would: positive y moves
  // the content up) along the enabled axes, kept within its bounds.
  void scrollBy(Vec2 delta);

  void awake() override;
  void update() override { syncScrollbars(); }
  void onDestroy() override;
  void visitFields(FieldVisitor& v) override;

 private:
  struct Geometry {
    Vec2 view;     // the viewport's size
    Vec2 content;  // the content's size, in the viewport's units
    Vec2 centre;   // the content's centre in the viewport's local space
  };
  bool geometry(Geometry& g) const;
  // Places the content's centre (viewport space) and brings the scrollbars along.
  void placeContent(Vec2 centre);
  void setAxis(int axis, float normalized);
  void syncScrollbars();
  void listen(Ref<Scrollbar>& bar, FloatEvent::ListenerId& id, int axis);
  void unlisten(Ref<Scrollbar>& bar, FloatEvent::ListenerId& id);

  Ref<GameObject> content_;
  bool horizontal_ = true;
  bool vertical_ = true;
  float scrollSensitivity_ = 120.0f;
  Ref<Scrollbar> horizontalScrollbar_;
  Ref<Scrollbar> verticalScrollbar_;
  FloatEvent::ListenerId horizontalListener_ = 0;
  FloatEvent::ListenerId verticalListener_ = 0;
};

}  // namespace engine
