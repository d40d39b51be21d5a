#pragma once

#include "stations/table2/Table2_Stove.h"

// The octopus stove.
class Table2_OctopusStove : public Table2_Stove {};
