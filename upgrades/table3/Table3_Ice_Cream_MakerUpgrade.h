/*
 * A restaurant-3 button whose maker fields are inherited; this class adds the class name and the
 * visitFields that exposes them.
 */
#pragma once

#include <string>

#include "upgrades/CatalogueUpgrade.h"
#include "upgrades/table3/Table3_Upgrades.h"

class Table3_Ice_Cream_MakerUpgrade : public CatalogueUpgrade<Table3_Upgrades> {
 public:
  Table3_Ice_Cream_MakerUpgrade() : CatalogueUpgrade("Table3_Ice_Cream_MakerUpgrade") {}
  void visitFields(engine::FieldVisitor& v) override;
};
