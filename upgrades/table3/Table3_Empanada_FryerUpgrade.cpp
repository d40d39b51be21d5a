/*
 * Registers the empanada fryer button, which exposes the UpgradeItems fields and nothing more.
 */
#include "upgrades/table3/Table3_Empanada_FryerUpgrade.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table3_Empanada_FryerUpgrade);

void Table3_Empanada_FryerUpgrade::visitFields(engine::FieldVisitor& v) { UpgradeItems::visitFields(v); }
