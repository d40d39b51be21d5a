#pragma once

#include "stations/table2/Table2_Plate.h"

// The octopus plate: octopus, cucumber slice (slot 1), onion (slot 2).
class Table2_OctopusPlate : public Table2_Plate {};
