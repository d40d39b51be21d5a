/*
 * Restaurant-4 button that declares no fields of its own; the machine members its visit exposes
 * are inherited.
 */
#pragma once

#include <string>

#include "upgrades/CatalogueUpgrade.h"
#include "upgrades/table4/Table4_Upgrades.h"

class Table4_Coffee_MachineUpgrade : public CatalogueUpgrade<Table4_Upgrades> {
 public:
  Table4_Coffee_MachineUpgrade() : CatalogueUpgrade("Table4_Coffee_MachineUpgrade") {}
  void visitFields(engine::FieldVisitor& v) override;
};
