#include "stations/table1/Tabl1_JuiceHolder.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Tabl1_JuiceHolder);
