/*
 * Restaurant-4 button that names itself to the catalogue base and overrides visitFields to add its
 * order images.
 */
#pragma once

#include <string>

#include "upgrades/CatalogueUpgrade.h"
#include "upgrades/table4/Table4_Upgrades.h"

class Table4_YellowjamUpgrade : public CatalogueUpgrade<Table4_Upgrades> {
 public:
  Table4_YellowjamUpgrade() : CatalogueUpgrade("Table4_YellowjamUpgrade") {}
  void visitFields(engine::FieldVisitor& v) override;
};
