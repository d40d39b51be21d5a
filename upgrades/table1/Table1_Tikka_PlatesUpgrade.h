/*
 * A restaurant-1 button that declares no data; its fields come from its bases and its constructor
 * supplies the class name.
 */
#pragma once

#include <string>

#include "upgrades/CatalogueUpgrade.h"
#include "upgrades/table1/Table1_Upgrades.h"

class Table1_Tikka_PlatesUpgrade : public CatalogueUpgrade<Table1_Upgrades> {
 public:
  Table1_Tikka_PlatesUpgrade() : CatalogueUpgrade("Table1_Tikka_PlatesUpgrade") {}
  void visitFields(engine::FieldVisitor& v) override;
};
