/*
 * Registers the steak stove button; visitFields simply forwards to UpgradeItems, with no order
 * pictures.
 */
#include "upgrades/table1/Table1_Steak_StoveUpgrade.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table1_Steak_StoveUpgrade);

void Table1_Steak_StoveUpgrade::visitFields(engine::FieldVisitor& v) { UpgradeItems::visitFields(v); }
