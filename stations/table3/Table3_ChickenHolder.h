#pragma once

#include <string>
#include <vector>

#include "stations/table3/Table3_ReadyToServeItemHolder.h"

namespace engine {
class Image;
}

// The steamer's holder, with one place per chicken of a batch: one, two or three by the steamer's
// level.
class Table3_ChickenHolder : public Table3_ReadyToServeItemHolder {
 public:
  using ReadyToServeItemHolder::placeItemOnPosition;
  // Rebuilds the places for the steamer's level, all free.
  void upgradeHolders() override;
  // Lays a chicken at place positionNumber: it flies there in reachingTime seconds.
  void placeItemOnPosition(engine::GameObject* item, int positionNumber);
  // The chicken at place positionNumber has gone into a soup.
  void releasePosition(int positionNumber);
  // True when a place is free for a chicken.
  bool isAnyPositionFree();
  // The first free place, -1 when none.
  int getFreePosition();

  void visitFields(engine::FieldVisitor& v) override;

  std::vector<engine::Ref<engine::GameObject>> upgradePositions1;  // the place of steamer level 0
  std::vector<engine::Ref<engine::GameObject>> upgradePositions2;  // the 2 places of level 1
  std::vector<engine::Ref<engine::GameObject>> upgradePositions3;  // the 3 places of level 2
  std::vector<std::string> upgradedSprite;                         // holder pictures by level
  std::vector<std::string> onionImages;                            // decoration pictures by level
  engine::Ref<engine::Image> onion;                                // the decoration on the holder

  // Runtime only, sized by upgradeHolders: a chicken lies at (or flies to) the place.
  std::vector<bool> havingChicken;

 private:
  void arrived(engine::GameObject& chicken, int positionNumber);
};
