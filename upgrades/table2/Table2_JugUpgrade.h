/*
 * A restaurant-2 button built on CatalogueUpgrade, with a visitFields override for its maker
 * fields.
 */
#pragma once

#include <string>

#include "upgrades/CatalogueUpgrade.h"
#include "upgrades/table2/Table2_Upgrades.h"

class Table2_JugUpgrade : public CatalogueUpgrade<Table2_Upgrades> {
 public:
  Table2_JugUpgrade() : CatalogueUpgrade("Table2_JugUpgrade") {}
  void visitFields(engine::FieldVisitor& v) override;
};
