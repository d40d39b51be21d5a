/*
 * Converts between the place of the content's centre in the viewport and a 0..1 position per axis.
 * The position is not stored but computed from the content's transform, so moves made elsewhere
 * show up too. Moves requested here end in placeContent(), which also updates the scrollbars.
 * Those updates are silent, while a change made on a bar comes back through its listener to
 * setAxis(); this keeps the two from calling each other in a loop.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace engine {

PANQUETTE_REGISTER_COMPONENT(ScrollRect);

namespace {

float clamp01(float v) { return v >= 0.0f ? (v <= 1.0f ? v : 1.0f) : 0.0f; }  // NaN -> 0

float get(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
void set(Vec2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

}  // namespace

bool ScrollRect::geometry(Geometry& g) const {
  const GameObject* content = content_.get();
  if (!content) return false;
  const GameObject& self = gameObject();
  const Vec2 selfScale = self.lossyScale();
  const Vec2 contentScale = content->lossyScale();
  // The scales are divided by below, so a viewport squashed to nearly nothing counts as having no
  // geometry.
  if (std::fabs(selfScale.x) < 1e-6f || std::fabs(selfScale.y) < 1e-6f) return false;
  g.view = self.size();
  // The scale ratio expresses the content in viewport units: 400 wide at scale 1 inside a view at
  // scale 2 counts as 200. Absolute values keep mirrored objects' sizes positive.
  g.content = content->size() *
              Vec2(std::fabs(contentScale.x / selfScale.x), std::fabs(contentScale.y / selfScale.y));
  g.centre = self.worldToLocal(content->position());
  return true;
}

Vec2 ScrollRect::normalizedPosition() const {
  Geometry g;
  Vec2 out;
  if (!geometry(g)) return out;
  for (int axis = 0; axis < 2; ++axis) {
    const float range = get(g.view, axis) - get(g.content, axis);  // negative when it scrolls
    if (range >= 0.0f) continue;
    // With a view of 100 and content of 300, range is -200 and atZero is 100: a centre at 100
    // reads 0, at 0 reads 0.5 and at -100 reads 1.
    const float atZero = -range * 0.5f;
    set(out, axis, clamp01((get(g.centre, axis) - atZero) / range));
  }
  return out;
}

void ScrollRect::setAxis(int axis, float normalized) {
  Geometry g;
  // NaN is refused here because clamp01() would turn it into 0 and make the content jump.
  if (!geometry(g) || std::isnan(normalized)) return;
  const float range = get(g.view, axis) - get(g.content, axis);
  if (range >= 0.0f) return;
  Vec2 centre = g.centre;
  set(centre, axis, -range * 0.5f + clamp01(normalized) * range);
  placeContent(centre);
}

// Each call takes the geometry afresh, so the vertical step keeps the horizontal place just set.
void ScrollRect::setNormalizedPosition(Vec2 position) {
  setAxis(0, position.x);
  setAxis(1, position.y);
}

void ScrollRect::setHorizontalNormalizedPosition(float x) { setAxis(0, x); }

void ScrollRect::setVerticalNormalizedPosition(float y) { setAxis(1, y); }

void ScrollRect::scrollBy(Vec2 delta) {
  Geometry g;
  if (!geometry(g)) return;
  Vec2 centre = g.centre;
  const bool enabled[2] = {horizontal_, vertical_};
  for (int axis = 0; axis < 2; ++axis) {
    const float range = get(g.view, axis) - get(g.content, axis);
    const float step = get(delta, axis);
    // Skipping content that fits also keeps the clamp bounds in order, since a positive range
    // would make limit negative.
    if (!enabled[axis] || range >= 0.0f || !std::isfinite(step)) continue;
    // For a view of 100 and content of 300 the centre stays within -100..100, so a step of 50 from
    // 80 stops at 100.
    const float limit = -range * 0.5f;
    set(centre, axis, std::clamp(get(centre, axis) + step, -limit, limit));
  }
  placeContent(centre);
}

void ScrollRect::placeContent(Vec2 centre) {
  if (GameObject* content = content_.get()) content->setPosition(gameObject().localToWorld(centre));
  syncScrollbars();
}

void ScrollRect::syncScrollbars() {
  Geometry g;
  if (!geometry(g)) return;
  const Vec2 position = normalizedPosition();
  Scrollbar* bars[2] = {horizontalScrollbar_.get(), verticalScrollbar_.get()};
  for (int axis = 0; axis < 2; ++axis) {
    if (!bars[axis]) continue;
    const float content = get(g.content, axis);
    // The handle shows the visible share: a view of 100 over content of 300 gives about 0.33, and
    // content that fits gives a full bar.
    bars[axis]->setSize(content > get(g.view, axis) ? get(g.view, axis) / content : 1.0f);
    bars[axis]->setValueWithoutNotify(get(position, axis));
  }
}

void ScrollRect::listen(Ref<Scrollbar>& bar, FloatEvent::ListenerId& id, int axis) {
  Scrollbar* target = bar.get();
  if (!target) return;
  // The listener holds a Ref and tests it at each call, so it does not depend on a raw pointer to
  // this view.
  id = target->onValueChanged().addListener([self = Ref<ScrollRect>(this), axis](const float& value) {
    if (ScrollRect* rect = self.get()) rect->setAxis(axis, value);
  });
}

void ScrollRect::unlisten(Ref<Scrollbar>& bar, FloatEvent::ListenerId& id) {
  if (Scrollbar* target = bar.get(); target && id) target->onValueChanged().removeListener(id);
  // Zero marks that no listener is held, so a repeated unlisten() removes nothing.
  id = 0;
}

void ScrollRect::setHorizontalScrollbar(Ref<Scrollbar> bar) {
  // Must come before the link is replaced, because the listener id belongs to the old bar.
  unlisten(horizontalScrollbar_, horizontalListener_);
  horizontalScrollbar_ = bar;
  // Before awake() only the link is stored; awake() then adds the listener, which avoids adding it
  // twice.
  if (awoken()) listen(horizontalScrollbar_, horizontalListener_, 0);
}

void ScrollRect::setVerticalScrollbar(Ref<Scrollbar> bar) {
  unlisten(verticalScrollbar_, verticalListener_);
  verticalScrollbar_ = bar;
  if (awoken()) listen(verticalScrollbar_, verticalListener_, 1);
}

void ScrollRect::awake() {
  listen(horizontalScrollbar_, horizontalListener_, 0);
  listen(verticalScrollbar_, verticalListener_, 1);
  syncScrollbars();
}

void ScrollRect::onDestroy() {
  unlisten(horizontalScrollbar_, horizontalListener_);
  unlisten(verticalScrollbar_, verticalListener_);
}

void ScrollRect::visitFields(FieldVisitor& v) {
  v("content", content_);
  v("horizontal", horizontal_);
  v("vertical", vertical_);
  v("horizontalScrollbar", horizontalScrollbar_);
  v("verticalScrollbar", verticalScrollbar_);
  v("scrollSensitivity", scrollSensitivity_);
}

}  // namespace engine
