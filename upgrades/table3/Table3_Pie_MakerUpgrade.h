/*
 * Restaurant-3 upgrade button that passes its own name to the shared catalogue base and declares
 * its field visit.
 */
#pragma once

#include <string>

#include "upgrades/CatalogueUpgrade.h"
#include "upgrades/table3/Table3_Upgrades.h"

class Table3_Pie_MakerUpgrade : public CatalogueUpgrade<Table3_Upgrades> {
 public:
  Table3_Pie_MakerUpgrade() : CatalogueUpgrade("Table3_Pie_MakerUpgrade") {}
  void visitFields(engine::FieldVisitor& v) override;
};
