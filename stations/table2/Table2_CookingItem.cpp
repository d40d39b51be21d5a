#include "stations/table2/Table2_CookingItem.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table2_CookingItem);
