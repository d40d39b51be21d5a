#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}  // namespace engine

// The picture of a customer's speech box, fitted to the order it holds: one row per dish, grown
// upwards from the box's origin (the tip of its tail), so a one-dish order is not lost in a bubble
// made for three. The order slots themselves stay where the scene put them, the first one nearest
// the tail. Lives on the customer's order box.
class OrderBubble : public engine::Component {
 public:
  // Shows the picture for `dishes` rows: at least one, at most one per sprite.
  void fitTo(int dishes);

  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<engine::Image> picture;  // the bubble's picture, a child of the box
  std::vector<std::string> sprites;    // the picture by rows: [0] one dish, [1] two, ...
  float baseHeight = 0.0f;             // the picture's height without rows (tail and margins)
  float rowHeight = 0.0f;              // what each dish adds
};
