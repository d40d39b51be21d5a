#include "stations/table3/Table3_Green_Sauce.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table3_Green_Sauce);
