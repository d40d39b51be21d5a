/*
 * A restaurant-1 button that passes its class name to CatalogueUpgrade and lets a caller replace
 * its pictures through changeCakeUpgradeImages, which forwards to the shared changeUpgradeImages.
 */
#pragma once

#include <string>

#include "upgrades/CatalogueUpgrade.h"
#include "upgrades/table1/Table1_Upgrades.h"

class Table1_Cake_CoinsUpgrade : public CatalogueUpgrade<Table1_Upgrades> {
 public:
  Table1_Cake_CoinsUpgrade() : CatalogueUpgrade("Table1_Cake_CoinsUpgrade") {}
  void visitFields(engine::FieldVisitor& v) override;
  // Takes the machine's current picture for every level.
  void changeCakeUpgradeImages(const std::string& picture) { changeUpgradeImages(picture); }
};
