/*
 * Slides the first child towards one of three fixed positions picked by level number: up to 10, 11
 * to 30, or 31 to 50. Beyond 50, or with no child or tween system, nothing moves.
 */
#include "meta/scrollview_movement.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/tween/TweenSystem.h"
#include "meta/MapPrefs.h"

PANQUETTE_REGISTER_COMPONENT(scrollview_movement);
PANQUETTE_REGISTER_METHOD(scrollview_movement, moveMaptoPostion);

void scrollview_movement::moveMaptoPostion() {
  engine::GameObject* map = gameObject().child(0);
  auto* tweens = world().system<engine::TweenSystem>();
  if (!map || !tweens) return;
  const int reached = map_prefs::levelNumber(world());
  // The last restaurant's area is where the map already rests.
  if (reached > 50) return;
  // Tested in rising order, so level 11 falls to the second branch and 31 to the last.
  if (reached <= 10) {
    tweens->move(*map, {349.0f, 0.0f}, 0.5f);
  } else if (reached <= 30) {
    tweens->move(*map, {-18.0f, 0.0f}, 0.75f);
  } else {
    tweens->move(*map, {296.4f, 0.0f}, 0.75f);
  }
}
