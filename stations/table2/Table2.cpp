#include "stations/table2/Table2.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table2);
