/*
 * Registers the restaurant-3 controller, which behaves exactly as Table does.
 */
#include "stations/table3/Table3.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table3);
