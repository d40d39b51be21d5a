/*
 * A restaurant-3 button with no state declared here, set apart by its class name and its visited
 * fields.
 */
#pragma once

#include <string>

#include "upgrades/CatalogueUpgrade.h"
#include "upgrades/table3/Table3_Upgrades.h"

class Table3_Cream_Upgrade : public CatalogueUpgrade<Table3_Upgrades> {
 public:
  Table3_Cream_Upgrade() : CatalogueUpgrade("Table3_Cream_Upgrade") {}
  void visitFields(engine::FieldVisitor& v) override;
};
