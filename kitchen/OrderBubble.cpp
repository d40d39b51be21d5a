/*
 * Fits a speech bubble to its order by choosing the sprite for the number of rows and resizing the
 * picture to match.
 */
#include "kitchen/OrderBubble.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

PANQUETTE_REGISTER_COMPONENT(OrderBubble);

void OrderBubble::fitTo(int dishes) {
  engine::Image* image = picture.get();
  // The clamp below needs an upper bound of at least 1, so an empty sprite list must leave here.
  if (!image || sprites.empty()) {
    engine::logError("OrderBubble on ", gameObject().path(),
                     ": no picture or no sprites; the bubble keeps its size");
    return;
  }
  const int rows = std::clamp(dishes, 1, static_cast<int>(sprites.size()));
  image->setSprite(sprites[static_cast<std::size_t>(rows - 1)]);
  engine::GameObject& shape = image->gameObject();
  // With baseHeight 40 and rowHeight 60, two dishes give 160, and the picture's centre then sits
  // at y 80.
  const float height = std::max(0.0f, baseHeight + rowHeight * static_cast<float>(rows));
  shape.setSize({shape.size().x, height});
  // The bottom edge stays on the tail's tip, whatever the height.
  shape.setLocalPosition({shape.localPosition().x, height * 0.5f});
}

void OrderBubble::visitFields(engine::FieldVisitor& v) {
  v("picture", picture);
  v("sprites", sprites);
  v("baseHeight", baseHeight);
  v("rowHeight", rowHeight);
}
