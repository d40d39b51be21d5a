/*
 * Registers the restaurant-1 stove manager as a component; its behaviour is inherited.
 */
#include "stations/table1/Table1_StoveManager.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table1_StoveManager);
