/*
 * Registers the restaurant 2 plate manager, which adds no behaviour of its own.
 */
#include "stations/table2/Table2_PlateManager.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table2_PlateManager);
