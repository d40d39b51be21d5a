/*
 * Registers the restaurant-1 level controller, which adds nothing to Table.
 */
#include "stations/table1/Table1.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table1);
