#pragma once

#include "stations/table1/Table1_Plate.h"

// The steak plate: steak, lettuce (slot 1), brown sauce (slot 2).
class Table1_SteakPlate : public Table1_Plate {};
