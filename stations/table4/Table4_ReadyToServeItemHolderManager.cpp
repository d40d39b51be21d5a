/*
 * Registers the holder manager as a component; its behaviour is inherited.
 */
#include "stations/table4/Table4_ReadyToServeItemHolderManager.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table4_ReadyToServeItemHolderManager);
