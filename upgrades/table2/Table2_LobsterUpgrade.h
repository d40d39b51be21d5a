/*
 * A restaurant-2 button over Table2_Upgrades, whose default badge levels are 28 and 35; it
 * declares no state itself.
 */
#pragma once

#include <string>

#include "upgrades/CatalogueUpgrade.h"
#include "upgrades/table2/Table2_Upgrades.h"

class Table2_LobsterUpgrade : public CatalogueUpgrade<Table2_Upgrades> {
 public:
  Table2_LobsterUpgrade() : CatalogueUpgrade("Table2_LobsterUpgrade") {}
  void visitFields(engine::FieldVisitor& v) override;
};
