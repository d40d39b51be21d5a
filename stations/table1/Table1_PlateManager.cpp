/*
 * Registers the restaurant-1 plate manager, which adds nothing to PlateManager.
 */
#include "stations/table1/Table1_PlateManager.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table1_PlateManager);
