/*
 * Restaurant-4 button that gives the catalogue base its name and extends the field visit.
 */
#pragma once

#include <string>

#include "upgrades/CatalogueUpgrade.h"
#include "upgrades/table4/Table4_Upgrades.h"

class Table4_EggUpgrade : public CatalogueUpgrade<Table4_Upgrades> {
 public:
  Table4_EggUpgrade() : CatalogueUpgrade("Table4_EggUpgrade") {}
  void visitFields(engine::FieldVisitor& v) override;
};
