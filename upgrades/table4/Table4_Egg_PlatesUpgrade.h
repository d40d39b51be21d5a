/*
 * Restaurant-4 button with no added state, taking badge levels 10 and 15 from Table4_Upgrades.
 */
#pragma once

#include <string>

#include "upgrades/CatalogueUpgrade.h"
#include "upgrades/table4/Table4_Upgrades.h"

class Table4_Egg_PlatesUpgrade : public CatalogueUpgrade<Table4_Upgrades> {
 public:
  Table4_Egg_PlatesUpgrade() : CatalogueUpgrade("Table4_Egg_PlatesUpgrade") {}
  void visitFields(engine::FieldVisitor& v) override;
};
