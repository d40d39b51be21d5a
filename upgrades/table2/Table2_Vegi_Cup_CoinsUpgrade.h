/*
 * A restaurant-2 button that names itself to CatalogueUpgrade and offers changeCupUpgradeImages, a
 * thin wrapper that hands the given picture to the shared changeUpgradeImages.
 */
#pragma once

#include <string>

#include "upgrades/CatalogueUpgrade.h"
#include "upgrades/table2/Table2_Upgrades.h"

class Table2_Vegi_Cup_CoinsUpgrade : public CatalogueUpgrade<Table2_Upgrades> {
 public:
  Table2_Vegi_Cup_CoinsUpgrade() : CatalogueUpgrade("Table2_Vegi_Cup_CoinsUpgrade") {}
  void visitFields(engine::FieldVisitor& v) override;
  // Takes the machine's current picture for every level.
  void changeCupUpgradeImages(const std::string& picture) { changeUpgradeImages(picture); }
};
