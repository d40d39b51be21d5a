#pragma once

#include "stations/table3/Table3_Plate.h"

// The soup bowl.
class Table3_SoupPlate : public Table3_Plate {};
