/*
 * A restaurant-3 button that supplies CatalogueUpgrade with its class name and declares its own
 * visitFields override.
 */
#pragma once

#include <string>

#include "upgrades/CatalogueUpgrade.h"
#include "upgrades/table3/Table3_Upgrades.h"

class Table3_Corn_Upgrade : public CatalogueUpgrade<Table3_Upgrades> {
 public:
  Table3_Corn_Upgrade() : CatalogueUpgrade("Table3_Corn_Upgrade") {}
  void visitFields(engine::FieldVisitor& v) override;
};
