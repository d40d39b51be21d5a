/*
 * A restaurant-2 button with no data members of its own; the constructor's string repeats the
 * class name for CatalogueUpgrade.
 */
#pragma once

#include <string>

#include "upgrades/CatalogueUpgrade.h"
#include "upgrades/table2/Table2_Upgrades.h"

class Table2_Octopus_PlatesUpgrade : public CatalogueUpgrade<Table2_Upgrades> {
 public:
  Table2_Octopus_PlatesUpgrade() : CatalogueUpgrade("Table2_Octopus_PlatesUpgrade") {}
  void visitFields(engine::FieldVisitor& v) override;
};
