/*
 * A restaurant-2 button that gives CatalogueUpgrade its class name and exposes order pictures
 * through visitFields.
 */
#pragma once

#include <string>

#include "upgrades/CatalogueUpgrade.h"
#include "upgrades/table2/Table2_Upgrades.h"

class Table2_OctopusUpgrade : public CatalogueUpgrade<Table2_Upgrades> {
 public:
  Table2_OctopusUpgrade() : CatalogueUpgrade("Table2_OctopusUpgrade") {}
  void visitFields(engine::FieldVisitor& v) override;
};
