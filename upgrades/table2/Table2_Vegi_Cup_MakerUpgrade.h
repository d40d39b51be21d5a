/*
 * A restaurant-2 button whose visitFields override exposes maker fields held in its bases, not
 * declared in this class.
 */
#pragma once

#include <string>

#include "upgrades/CatalogueUpgrade.h"
#include "upgrades/table2/Table2_Upgrades.h"

class Table2_Vegi_Cup_MakerUpgrade : public CatalogueUpgrade<Table2_Upgrades> {
 public:
  Table2_Vegi_Cup_MakerUpgrade() : CatalogueUpgrade("Table2_Vegi_Cup_MakerUpgrade") {}
  void visitFields(engine::FieldVisitor& v) override;
};
