#pragma once

#include "stations/table2/Table2_CookingItem.h"

// The octopus (fish), cooked on an octopus stove.
class Table2_Octopus : public Table2_CookingItem {};
