#pragma once

#include "stations/table2/Table2_Plate.h"

// The lobster plate: lobster, pasta (slot 1), white sauce (slot 2).
class Table2_LobsterPlate : public Table2_Plate {};
