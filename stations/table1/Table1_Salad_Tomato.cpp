#include "stations/table1/Table1_Salad_Tomato.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table1_Salad_Tomato);
