#include "stations/table3/Table3_PieStrawberry.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table3_PieStrawberry);
