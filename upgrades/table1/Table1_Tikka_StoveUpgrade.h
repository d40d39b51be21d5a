/*
 * A restaurant-1 button built from CatalogueUpgrade over Table1_Upgrades, adding just a class name
 * and a visitFields override.
 */
#pragma once

#include <string>

#include "upgrades/CatalogueUpgrade.h"
#include "upgrades/table1/Table1_Upgrades.h"

class Table1_Tikka_StoveUpgrade : public CatalogueUpgrade<Table1_Upgrades> {
 public:
  Table1_Tikka_StoveUpgrade() : CatalogueUpgrade("Table1_Tikka_StoveUpgrade") {}
  void visitFields(engine::FieldVisitor& v) override;
};
