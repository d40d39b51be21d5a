/*
 * Restaurant-3 button that adds no state here and takes badge levels 60 and 70 from
 * Table3_Upgrades.
 */
#pragma once

#include <string>

#include "upgrades/CatalogueUpgrade.h"
#include "upgrades/table3/Table3_Upgrades.h"

class Table3_Soup_StoveUpgrade : public CatalogueUpgrade<Table3_Upgrades> {
 public:
  Table3_Soup_StoveUpgrade() : CatalogueUpgrade("Table3_Soup_StoveUpgrade") {}
  void visitFields(engine::FieldVisitor& v) override;
};
