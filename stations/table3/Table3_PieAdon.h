#pragma once

#include "stations/table3/Table3_AdOns.h"

// A pie topping.
class Table3_PieAdon : public Table3_AdOns {};
