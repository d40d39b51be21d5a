#include "stations/table2/Table2_Sauce_White.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table2_Sauce_White);
