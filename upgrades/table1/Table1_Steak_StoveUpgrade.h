/*
 * A restaurant-1 button that names itself to CatalogueUpgrade and declares a visitFields that adds
 * nothing to the inherited fields.
 */
#pragma once

#include <string>

#include "upgrades/CatalogueUpgrade.h"
#include "upgrades/table1/Table1_Upgrades.h"

class Table1_Steak_StoveUpgrade : public CatalogueUpgrade<Table1_Upgrades> {
 public:
  Table1_Steak_StoveUpgrade() : CatalogueUpgrade("Table1_Steak_StoveUpgrade") {}
  void visitFields(engine::FieldVisitor& v) override;
};
