/*
 * A restaurant-2 button that takes its behaviour from CatalogueUpgrade and Table2_Upgrades,
 * supplying a class name and a visitFields override.
 */
#pragma once

#include <string>

#include "upgrades/CatalogueUpgrade.h"
#include "upgrades/table2/Table2_Upgrades.h"

class Table2_Octopus_StoveUpgrade : public CatalogueUpgrade<Table2_Upgrades> {
 public:
  Table2_Octopus_StoveUpgrade() : CatalogueUpgrade("Table2_Octopus_StoveUpgrade") {}
  void visitFields(engine::FieldVisitor& v) override;
};
