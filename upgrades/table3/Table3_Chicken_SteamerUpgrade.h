/*
 * A restaurant-3 button that passes its class name to CatalogueUpgrade and overrides visitFields
 * to expose its maker fields.
 */
#pragma once

#include <string>

#include "upgrades/CatalogueUpgrade.h"
#include "upgrades/table3/Table3_Upgrades.h"

class Table3_Chicken_SteamerUpgrade : public CatalogueUpgrade<Table3_Upgrades> {
 public:
  Table3_Chicken_SteamerUpgrade() : CatalogueUpgrade("Table3_Chicken_SteamerUpgrade") {}
  void visitFields(engine::FieldVisitor& v) override;
};
