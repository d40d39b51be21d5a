/*
 * Registers the steak plates button, which exposes no scene fields beyond those of UpgradeItems.
 */
#include "upgrades/table1/Table1_Steak_PlatesUpgrade.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table1_Steak_PlatesUpgrade);

void Table1_Steak_PlatesUpgrade::visitFields(engine::FieldVisitor& v) { UpgradeItems::visitFields(v); }
