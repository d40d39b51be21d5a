#pragma once

#include <string>

#include "upgrades/CatalogueUpgrade.h"
#include "upgrades/table3/Table3_Upgrades.h"

class Table3_PistaUpgrade : public CatalogueUpgrade<Table3_Upgrades> {
 public:
  Table3_PistaUpgrade() : CatalogueUpgrade("Table3_PistaUpgrade") {}
  void visitFields(engine::FieldVisitor& v) override;
  // The order picture from the set that the ice-cream maker's count chooses.
  void loadImages() { writeOrderPicture(); }
};
