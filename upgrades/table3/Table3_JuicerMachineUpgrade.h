/*
 * A restaurant-3 button that gives CatalogueUpgrade its class name and declares the visitFields
 * that exposes its maker fields.
 */
#pragma once

#include <string>

#include "upgrades/CatalogueUpgrade.h"
#include "upgrades/table3/Table3_Upgrades.h"

class Table3_JuicerMachineUpgrade : public CatalogueUpgrade<Table3_Upgrades> {
 public:
  Table3_JuicerMachineUpgrade() : CatalogueUpgrade("Table3_JuicerMachineUpgrade") {}
  void visitFields(engine::FieldVisitor& v) override;
};
