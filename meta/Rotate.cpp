/*
 * Turns pointer events into a drag. The press stores the offset and the starting angle, and each
 * drag works out position and tilt from those, so no error builds up between events.
 */
#include "meta/Rotate.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Rotate);

engine::Vec2 Rotate::toWorld(engine::Vec2 pointer) const {
  return {pointer.x - screenWidth / 2.0f, pointer.y - screenHeight / 2.0f};
}

void Rotate::press(engine::Vec2 pointer) {
  const engine::Vec2 at = gameObject().position();
  screenPoint = {at.x + screenWidth / 2.0f, at.y + screenHeight / 2.0f};
  const engine::Vec2 under = toWorld(pointer);
  offset = {at.x - under.x, at.y - under.y};
  startRotation = gameObject().localRotation();
  targetRotation = startRotation - 90.0f;
  pressed_ = true;
}

void Rotate::drag(engine::Vec2 pointer) {
  if (!pressed_) return;
  const engine::Vec2 under = toWorld(pointer);
  gameObject().setPosition({under.x + offset.x, under.y + offset.y});
  // The tilt follows the pointer's place on the screen, not the distance dragged: x 270 of 1080
  // gives 0.25, so a start at 0 turns to -22.5 degrees.
  float t = screenWidth > 0.0f ? pointer.x / screenWidth : 0.0f;
  t = std::clamp(t, 0.0f, 1.0f);
  gameObject().setLocalRotation(startRotation + (targetRotation - startRotation) * t);
}

void Rotate::release() { pressed_ = false; }

void Rotate::visitFields(engine::FieldVisitor& v) {
  v("screenWidth", screenWidth);
  v("screenHeight", screenHeight);
}
