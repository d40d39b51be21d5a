/*
 * A restaurant-1 button built on CatalogueUpgrade, declaring its own visitFields for the maker
 * fields it exposes.
 */
#pragma once

#include <string>

#include "upgrades/CatalogueUpgrade.h"
#include "upgrades/table1/Table1_Upgrades.h"

class Table1_Cake_MakerUpgrade : public CatalogueUpgrade<Table1_Upgrades> {
 public:
  Table1_Cake_MakerUpgrade() : CatalogueUpgrade("Table1_Cake_MakerUpgrade") {}
  void visitFields(engine::FieldVisitor& v) override;
};
