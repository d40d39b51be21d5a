/*
 * A restaurant-1 button that differs from its siblings by the name given to CatalogueUpgrade and
 * its visited fields.
 */
#pragma once

#include <string>

#include "upgrades/CatalogueUpgrade.h"
#include "upgrades/table1/Table1_Upgrades.h"

class Table1_Sauce_BrownUpgrade : public CatalogueUpgrade<Table1_Upgrades> {
 public:
  Table1_Sauce_BrownUpgrade() : CatalogueUpgrade("Table1_Sauce_BrownUpgrade") {}
  void visitFields(engine::FieldVisitor& v) override;
};
