/*
 * A restaurant-3 button that declares no data and gives CatalogueUpgrade a string that must stay
 * equal to the class name.
 */
#pragma once

#include <string>

#include "upgrades/CatalogueUpgrade.h"
#include "upgrades/table3/Table3_Upgrades.h"

class Table3_Empanada_FryerUpgrade : public CatalogueUpgrade<Table3_Upgrades> {
 public:
  Table3_Empanada_FryerUpgrade() : CatalogueUpgrade("Table3_Empanada_FryerUpgrade") {}
  void visitFields(engine::FieldVisitor& v) override;
};
