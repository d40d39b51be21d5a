/*
 * Combines the settings of the enabled groups on an object and its ancestors. The three static
 * queries share one upward walk, allGroups, which stops at the first group that refuses; with no
 * groups they give 1 or true.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace engine {

PANQUETTE_REGISTER_COMPONENT(CanvasGroup);

namespace {

float clamp01(float v) { return v >= 0.0f ? (v <= 1.0f ? v : 1.0f) : 0.0f; }  // NaN -> 0

// Calls f on every enabled group of the object and its ancestors until it returns false.
template <class F>
bool allGroups(const GameObject& object, F&& f) {
  // The root itself is not examined, so a group placed there has no effect.
  for (const GameObject* o = &object; o && !o->isRoot(); o = o->parent()) {
    for (const CanvasGroup* group : o->getComponents<CanvasGroup>()) {
      if (group->enabled() && !f(*group)) return false;
    }
  }
  return true;
}

}  // namespace

void CanvasGroup::setAlpha(float alpha) { alpha_ = clamp01(alpha); }

float CanvasGroup::effectiveAlpha(const GameObject& object) {
  float alpha = 1.0f;
  allGroups(object, [&](const CanvasGroup& g) {
    // Nested groups multiply: 0.5 inside 0.5 gives 0.25.
    alpha *= g.alpha();
    return true;
  });
  return alpha;
}

bool CanvasGroup::allowsInteraction(const GameObject& object) {
  return allGroups(object, [](const CanvasGroup& g) { return g.interactable(); });
}

bool CanvasGroup::allowsTaps(const GameObject& object) {
  return allGroups(object, [](const CanvasGroup& g) { return g.blocksTaps(); });
}

void CanvasGroup::visitFields(FieldVisitor& v) {
  v("alpha", alpha_);
  // The visitor writes alpha_ directly, past setAlpha, so the range is restored here.
  alpha_ = clamp01(alpha_);
  v("interactable", interactable_);
  v("blocksTaps", blocksTaps_);
}

}  // namespace engine
