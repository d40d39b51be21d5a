/*
 * A restaurant-3 button over CatalogueUpgrade; its order pictures live in a base and are exposed
 * by visitFields.
 */
#pragma once

#include <string>

#include "upgrades/CatalogueUpgrade.h"
#include "upgrades/table3/Table3_Upgrades.h"

class Table3_EmpanadaUpgrade : public CatalogueUpgrade<Table3_Upgrades> {
 public:
  Table3_EmpanadaUpgrade() : CatalogueUpgrade("Table3_EmpanadaUpgrade") {}
  void visitFields(engine::FieldVisitor& v) override;
};
