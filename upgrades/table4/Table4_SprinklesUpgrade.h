/*
 * Restaurant-4 button whose behaviour is inherited, apart from its catalogue name and its own
 * field visit.
 */
#pragma once

#include <string>

#include "upgrades/CatalogueUpgrade.h"
#include "upgrades/table4/Table4_Upgrades.h"

class Table4_SprinklesUpgrade : public CatalogueUpgrade<Table4_Upgrades> {
 public:
  Table4_SprinklesUpgrade() : CatalogueUpgrade("Table4_SprinklesUpgrade") {}
  void visitFields(engine::FieldVisitor& v) override;
};
