#pragma once

#include "engine/core/Component.h"

namespace engine {

// Settings over an object's whole subtree: a shared alpha, whether its controls are interactable
// and whether it takes taps at all. A disabled group has no effect.
// Fields: alpha (0..1), interactable, blocksTaps.
class CanvasGroup : public Component {
 public:
  float alpha() const { return alpha_; }
  void setAlpha(float alpha);
  // False makes every Selectable below non-interactable (buttons ignore taps and clicks).
  bool interactable() const { return interactable_; }
  void setInteractable(bool on) { interactable_ = on; }
  // False makes the whole subtree transparent to taps: nothing in it is hit, what lies below is.
  bool blocksTaps() const { return blocksTaps_; }
  void setBlocksTaps(bool on) { blocksTaps_ = on; }

  // The product of the alphas of the enabled groups on the object and its ancestors: what the
  // front end multiplies each graphic's colour alpha by.
  static float effectiveAlpha(const GameObject& object);
  // False when an enabled group on the object or an ancestor is not interactable.
  static bool allowsInteraction(const GameObject& object);
  // False when an enabled group on the object or an ancestor does not block taps.
  static bool allowsTaps(const GameObject& object);

  void visitFields(FieldVisitor& v) override;

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksTaps_ = true;
};

}  // namespace engine
