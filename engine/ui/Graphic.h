#pragma once

#include "engine/base/Math.h"
#include "engine/core/Component.h"

namespace engine {

// Something the front end draws in the object's rectangle with a colour: the common base of Image
// and Text, so fades and colour tweens handle both alike. The drawn alpha is color().a times
// CanvasGroup::effectiveAlpha of the object.
class Graphic : public Component {
 public:
  // Components 0..1, alpha included.
  Color color() const { return color_; }
  void setColor(Color color) { color_ = color; }
  float alpha() const { return color_.a; }
  void setAlpha(float alpha) { color_.a = alpha; }

  void visitFields(FieldVisitor& v) override { v("color", color_); }

 private:
  Color color_ = Color::white();
};

}  // namespace engine
