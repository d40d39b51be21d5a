#include "stations/table2/Table2_Salad_Onion.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table2_Salad_Onion);
