/*
 * A restaurant-3 button that names itself to CatalogueUpgrade and offers
 * changeIceCreamUpgradeImages, which only forwards the given picture to the shared
 * changeUpgradeImages.
 */
#pragma once

#include <string>

#include "upgrades/CatalogueUpgrade.h"
#include "upgrades/table3/Table3_Upgrades.h"

class Table3_Ice_Cream_CoinsUpgrade : public CatalogueUpgrade<Table3_Upgrades> {
 public:
  Table3_Ice_Cream_CoinsUpgrade() : CatalogueUpgrade("Table3_Ice_Cream_CoinsUpgrade") {}
  void visitFields(engine::FieldVisitor& v) override;
  // Takes the machine's current picture for every level.
  void changeIceCreamUpgradeImages(const std::string& picture) { changeUpgradeImages(picture); }
};
