#include "stations/table2/Table2_Octopus.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table2_Octopus);
