/*
 * Starts a single endless rotation tween, or does nothing without a tween system or a ray.
 */
#include "meta/RayAnim.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/tween/TweenSystem.h"

PANQUETTE_REGISTER_COMPONENT(RayAnim);

void RayAnim::start() {
  auto* tweens = world().system<engine::TweenSystem>();
  engine::GameObject* target = ray.get();
  if (!tweens || !target) return;
  // Incremental loops carry on from the last angle: 30 goes to -330, then to -690.
  tweens->rotate(*target, target->localRotation() - 360.0f, 8.0f)
      .setEase(engine::Ease::Linear)
      .setLoops(-1, engine::LoopType::Incremental);
}

void RayAnim::visitFields(engine::FieldVisitor& v) { v("ray", ray); }
