#pragma once

#include "engine/core/Component.h"

// Turns `ray` endlessly, a full turn clockwise every 8 s (the light rays behind a reward).
class RayAnim : public engine::Component {
 public:
  void start() override;
  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<engine::GameObject> ray;
};
