/*
 * Registers the button and its changeGlassUpgradeImages method; visitFields adds no scene fields
 * to those of UpgradeItems.
 */
#include "upgrades/table1/Table1_Glass_CoinsUpgrade.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table1_Glass_CoinsUpgrade);
PANQUETTE_REGISTER_METHOD(Table1_Glass_CoinsUpgrade, changeGlassUpgradeImages);

void Table1_Glass_CoinsUpgrade::visitFields(engine::FieldVisitor& v) { UpgradeItems::visitFields(v); }
