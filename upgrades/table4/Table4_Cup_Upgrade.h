/*
 * Restaurant-4 button that can have its pictures replaced at run time: changeGlassUpgradeImages
 * passes the given picture on to the inherited changeUpgradeImages.
 */
#pragma once

#include <string>

#include "upgrades/CatalogueUpgrade.h"
#include "upgrades/table4/Table4_Upgrades.h"

class Table4_Cup_Upgrade : public CatalogueUpgrade<Table4_Upgrades> {
 public:
  Table4_Cup_Upgrade() : CatalogueUpgrade("Table4_Cup_Upgrade") {}
  void visitFields(engine::FieldVisitor& v) override;
  // Takes the machine's current picture for every level.
  void changeGlassUpgradeImages(const std::string& picture) { changeUpgradeImages(picture); }
};
