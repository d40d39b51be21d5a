#pragma once

#include "stations/table1/Table1_Plate.h"

// The tikka plate: tikka, tomato salad (slot 1), red sauce (slot 2).
class Table1_TikkaPlate : public Table1_Plate {};
