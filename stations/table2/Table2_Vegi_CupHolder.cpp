#include "stations/table2/Table2_Vegi_CupHolder.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table2_Vegi_CupHolder);
