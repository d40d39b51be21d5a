/*
 * Registers the restaurant-1 holder manager, which adds nothing to its base.
 */
#include "stations/table1/Table1_ReadyToServeItemHolderManager.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table1_ReadyToServeItemHolderManager);
