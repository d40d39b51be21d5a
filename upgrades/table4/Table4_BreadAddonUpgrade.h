/*
 * Restaurant-4 button that identifies itself to CatalogueUpgrade by a string and overrides only
 * the field visit.
 */
#pragma once

#include <string>

#include "upgrades/CatalogueUpgrade.h"
#include "upgrades/table4/Table4_Upgrades.h"

class Table4_BreadAddonUpgrade : public CatalogueUpgrade<Table4_Upgrades> {
 public:
  Table4_BreadAddonUpgrade() : CatalogueUpgrade("Table4_BreadAddonUpgrade") {}
  void visitFields(engine::FieldVisitor& v) override;
};
