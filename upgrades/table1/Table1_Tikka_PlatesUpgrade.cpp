/*
 * Registers the tikka plates button, whose visitFields passes the visitor straight to
 * UpgradeItems.
 */
#include "upgrades/table1/Table1_Tikka_PlatesUpgrade.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table1_Tikka_PlatesUpgrade);

void Table1_Tikka_PlatesUpgrade::visitFields(engine::FieldVisitor& v) { UpgradeItems::visitFields(v); }
