/*
 * A restaurant-1 button that identifies itself to CatalogueUpgrade by class name and overrides
 * visitFields to expose order pictures.
 */
#pragma once

#include <string>

#include "upgrades/CatalogueUpgrade.h"
#include "upgrades/table1/Table1_Upgrades.h"

class Table1_Salad_TomatoUpgrade : public CatalogueUpgrade<Table1_Upgrades> {
 public:
  Table1_Salad_TomatoUpgrade() : CatalogueUpgrade("Table1_Salad_TomatoUpgrade") {}
  void visitFields(engine::FieldVisitor& v) override;
};
