/*
 * A restaurant-3 button that names itself to CatalogueUpgrade and exposes its order pictures
 * through visitFields.
 */
#pragma once

#include <string>

#include "upgrades/CatalogueUpgrade.h"
#include "upgrades/table3/Table3_Upgrades.h"

class Table3_GreenSauceUpgrade : public CatalogueUpgrade<Table3_Upgrades> {
 public:
  Table3_GreenSauceUpgrade() : CatalogueUpgrade("Table3_GreenSauceUpgrade") {}
  void visitFields(engine::FieldVisitor& v) override;
};
