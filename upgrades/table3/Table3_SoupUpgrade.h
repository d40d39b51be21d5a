#pragma once

#include <string>

#include "upgrades/CatalogueUpgrade.h"
#include "upgrades/table3/Table3_Upgrades.h"

class Table3_SoupUpgrade : public CatalogueUpgrade<Table3_Upgrades> {
 public:
  Table3_SoupUpgrade() : CatalogueUpgrade("Table3_SoupUpgrade") {}
  void visitFields(engine::FieldVisitor& v) override;
};
