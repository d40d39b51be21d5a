/*
 * Restaurant-4 button whose spelling of the name must match between the class and its constructor
 * string.
 */
#pragma once

#include <string>

#include "upgrades/CatalogueUpgrade.h"
#include "upgrades/table4/Table4_Upgrades.h"

class Table4_ChoclateUpgrade : public CatalogueUpgrade<Table4_Upgrades> {
 public:
  Table4_ChoclateUpgrade() : CatalogueUpgrade("Table4_ChoclateUpgrade") {}
  void visitFields(engine::FieldVisitor& v) override;
};
