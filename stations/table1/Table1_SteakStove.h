#pragma once

#include "stations/table1/Table1_Stove.h"

// The steak stove.
class Table1_SteakStove : public Table1_Stove {};
