#include "stations/table1/Table1_CookingItem.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table1_CookingItem);
