/*
 * A restaurant-1 button over Table1_Upgrades, whose default badge levels are 10 and 15; it
 * declares no state itself.
 */
#pragma once

#include <string>

#include "upgrades/CatalogueUpgrade.h"
#include "upgrades/table1/Table1_Upgrades.h"

class Table1_SteakUpgrade : public CatalogueUpgrade<Table1_Upgrades> {
 public:
  Table1_SteakUpgrade() : CatalogueUpgrade("Table1_SteakUpgrade") {}
  void visitFields(engine::FieldVisitor& v) override;
};
