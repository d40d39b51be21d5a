#pragma once

#include <string>

#include "upgrades/CatalogueUpgrade.h"
#include "upgrades/table3/Table3_Upgrades.h"

class Table3_MangoUpgrade : public CatalogueUpgrade<Table3_Upgrades> {
 public:
  Table3_MangoUpgrade() : CatalogueUpgrade("Table3_MangoUpgrade") {}
  void visitFields(engine::FieldVisitor& v) override;
  // The order picture from the set that the ice-cream maker's count chooses.
  void loadImages() { writeOrderPicture(); }
};
