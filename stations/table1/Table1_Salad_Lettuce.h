#pragma once

#include "stations/table1/Table1_AdOns.h"

// Lettuce, slot 1 of a steak plate.
class Table1_Salad_Lettuce : public Table1_AdOns {};
