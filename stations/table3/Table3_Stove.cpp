/*
 * Names the stove manager this stove answers to and adds that reference to the fields the base
 * stove visits.
 */
#include "stations/table3/Table3_Stove.h"

#include "engine/core/ComponentRegistry.h"
#include "stations/table3/Table3_StoveManager.h"

PANQUETTE_REGISTER_COMPONENT(Table3_Stove);

StoveManager* Table3_Stove::manager() const { return stoveManager.get(); }

void Table3_Stove::visitFields(engine::FieldVisitor& v) {
  ChainStove::visitFields(v);
  v("stoveManager", stoveManager);
}
