/*
 * Registers restaurant 4's level controller, which adds nothing to Table.
 */
#include "stations/table4/Table4.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table4);
