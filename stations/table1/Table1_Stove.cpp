/*
 * Links a restaurant-1 stove to its manager and adds that link to the fields of the cook-then-burn
 * chain.
 */
#include "stations/table1/Table1_Stove.h"

#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "stations/table1/Table1_StoveManager.h"

PANQUETTE_REGISTER_COMPONENT(Table1_Stove);

// Returning the base pointer needs Table1_StoveManager's full definition, hence its include.
StoveManager* Table1_Stove::manager() const { return stoveManager.get(); }

void Table1_Stove::logCooked() const {
  engine::logDebug("isTutorial Level ::", isTutorialLevel ? "True" : "False");
}

void Table1_Stove::visitFields(engine::FieldVisitor& v) {
  ChainStove::visitFields(v);
  v("stoveManager", stoveManager);
}
