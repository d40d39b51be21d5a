#pragma once

#include <string>

#include "upgrades/CatalogueUpgrade.h"
#include "upgrades/table2/Table2_Upgrades.h"

class Table2_Salad_CucumberUpgrade : public CatalogueUpgrade<Table2_Upgrades> {
 public:
  Table2_Salad_CucumberUpgrade() : CatalogueUpgrade("Table2_Salad_CucumberUpgrade") {}
  void visitFields(engine::FieldVisitor& v) override;
  // The order picture from the set that the main dish's count chooses.
  void loadOrders() { writeOrderPicture(); }
};
