/*
 * A restaurant-3 button that names itself to CatalogueUpgrade and passes any picture given to
 * changeChickenUpgradeImages on to the shared changeUpgradeImages.
 */
#pragma once

#include <string>

#include "upgrades/CatalogueUpgrade.h"
#include "upgrades/table3/Table3_Upgrades.h"

class Table3_Chicken_Upgrade : public CatalogueUpgrade<Table3_Upgrades> {
 public:
  Table3_Chicken_Upgrade() : CatalogueUpgrade("Table3_Chicken_Upgrade") {}
  void visitFields(engine::FieldVisitor& v) override;
  // Takes the machine's current picture for every level.
  void changeChickenUpgradeImages(const std::string& picture) { changeUpgradeImages(picture); }
};
