#include "stations/table1/Table1_Sauce_Brown.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table1_Sauce_Brown);
