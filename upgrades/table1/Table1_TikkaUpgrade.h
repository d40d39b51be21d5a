/*
 * A restaurant-1 button; the string passed to CatalogueUpgrade matches the class name and must
 * follow any rename.
 */
#pragma once

#include <string>

#include "upgrades/CatalogueUpgrade.h"
#include "upgrades/table1/Table1_Upgrades.h"

class Table1_TikkaUpgrade : public CatalogueUpgrade<Table1_Upgrades> {
 public:
  Table1_TikkaUpgrade() : CatalogueUpgrade("Table1_TikkaUpgrade") {}
  void visitFields(engine::FieldVisitor& v) override;
};
