#pragma once

#include "stations/table1/Table1_AdOns.h"

// Brown sauce, slot 2 of a steak plate.
class Table1_Sauce_Brown : public Table1_AdOns {};
