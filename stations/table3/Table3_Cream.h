#pragma once

#include "stations/table3/Table3_PieAdon.h"

// Cream, slot 1 of a pie.
class Table3_Cream : public Table3_PieAdon {};
