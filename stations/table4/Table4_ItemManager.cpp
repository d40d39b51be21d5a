/*
 * Registers restaurant 4's item manager, which adds nothing to ItemManager.
 */
#include "stations/table4/Table4_ItemManager.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table4_ItemManager);
