/*
 * Restaurant-4 button that differs from its siblings here only by the name given to
 * CatalogueUpgrade.
 */
#pragma once

#include <string>

#include "upgrades/CatalogueUpgrade.h"
#include "upgrades/table4/Table4_Upgrades.h"

class Table4_Egg_StoveUpgrade : public CatalogueUpgrade<Table4_Upgrades> {
 public:
  Table4_Egg_StoveUpgrade() : CatalogueUpgrade("Table4_Egg_StoveUpgrade") {}
  void visitFields(engine::FieldVisitor& v) override;
};
