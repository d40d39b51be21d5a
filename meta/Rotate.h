#pragma once

#include "engine/base/Math.h"
#include "engine/core/Component.h"

// Drag and tilt: while pressed, the object follows the pointer (keeping the offset of the press)
// and turns by up to -90 degrees about z as the pointer goes from the screen's left edge to its
// right edge. Points are in screen units, x from 0 (left) to `screenWidth`, y up, the design
// space's centre at (screenWidth / 2, screenHeight / 2); the front end feeds press, drag and
// release.
class Rotate : public engine::Component {
 public:
  void press(engine::Vec2 pointer);
  void drag(engine::Vec2 pointer);
  void release();
  void visitFields(engine::FieldVisitor& v) override;

  float screenWidth = 1080.0f;
  float screenHeight = 1920.0f;
  // Kept while dragged.
  engine::Vec2 screenPoint;
  engine::Vec2 offset;
  float startRotation = 0.0f;
  float targetRotation = 0.0f;

 private:
  engine::Vec2 toWorld(engine::Vec2 pointer) const;
  bool pressed_ = false;
};
