/*
 * A restaurant-1 button with no state declared here; its constructor only passes the class name to
 * CatalogueUpgrade.
 */
#pragma once

#include <string>

#include "upgrades/CatalogueUpgrade.h"
#include "upgrades/table1/Table1_Upgrades.h"

class Table1_Sauce_RedUpgrade : public CatalogueUpgrade<Table1_Upgrades> {
 public:
  Table1_Sauce_RedUpgrade() : CatalogueUpgrade("Table1_Sauce_RedUpgrade") {}
  void visitFields(engine::FieldVisitor& v) override;
};
