/*
 * Restaurant-4 button that reaches UpgradeItems through the catalogue template and
 * Table4_Upgrades, and supplies its name.
 */
#pragma once

#include <string>

#include "upgrades/CatalogueUpgrade.h"
#include "upgrades/table4/Table4_Upgrades.h"

class Table4_StrawberryUpgrade : public CatalogueUpgrade<Table4_Upgrades> {
 public:
  Table4_StrawberryUpgrade() : CatalogueUpgrade("Table4_StrawberryUpgrade") {}
  void visitFields(engine::FieldVisitor& v) override;
};
