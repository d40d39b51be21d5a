/*
 * A restaurant-1 button whose constructor gives CatalogueUpgrade its class name, and whose
 * visitFields adds the maker fields.
 */
#pragma once

#include <string>

#include "upgrades/CatalogueUpgrade.h"
#include "upgrades/table1/Table1_Upgrades.h"

class Table1_Juicer_MachineUpgrade : public CatalogueUpgrade<Table1_Upgrades> {
 public:
  Table1_Juicer_MachineUpgrade() : CatalogueUpgrade("Table1_Juicer_MachineUpgrade") {}
  void visitFields(engine::FieldVisitor& v) override;
};
