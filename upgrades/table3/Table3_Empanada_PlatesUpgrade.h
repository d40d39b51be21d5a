/*
 * A restaurant-3 button made of a class name for CatalogueUpgrade and a visitFields override, with
 * no data of its own.
 */
#pragma once

#include <string>

#include "upgrades/CatalogueUpgrade.h"
#include "upgrades/table3/Table3_Upgrades.h"

class Table3_Empanada_PlatesUpgrade : public CatalogueUpgrade<Table3_Upgrades> {
 public:
  Table3_Empanada_PlatesUpgrade() : CatalogueUpgrade("Table3_Empanada_PlatesUpgrade") {}
  void visitFields(engine::FieldVisitor& v) override;
};
