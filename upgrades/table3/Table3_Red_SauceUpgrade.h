/*
 * Restaurant-3 button built on the catalogue template; its class name, as a string, is the
 * constructor's only argument.
 */
#pragma once

#include <string>

#include "upgrades/CatalogueUpgrade.h"
#include "upgrades/table3/Table3_Upgrades.h"

class Table3_Red_SauceUpgrade : public CatalogueUpgrade<Table3_Upgrades> {
 public:
  Table3_Red_SauceUpgrade() : CatalogueUpgrade("Table3_Red_SauceUpgrade") {}
  void visitFields(engine::FieldVisitor& v) override;
};
