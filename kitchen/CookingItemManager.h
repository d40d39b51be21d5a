#pragma once

#include <vector>

#include "engine/core/Component.h"

class CookingItem;

// A list of the scene's cooking items; nothing in the level uses it.
class CookingItemManager : public engine::Component {
 public:
  // Empty first-frame handler.
  void start() override;
  // Empty per-frame handler.
  void update() override;

  void visitFields(engine::FieldVisitor& v) override;

  std::vector<engine::Ref<CookingItem>> cookingItems;
};
