#include "stations/table1/Table1_TikkaPlate.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table1_TikkaPlate);
