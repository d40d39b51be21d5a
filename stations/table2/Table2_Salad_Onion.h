#pragma once

#include "stations/table2/Table2_AdOns.h"

// Onion, slot 2 of an octopus plate.
class Table2_Salad_Onion : public Table2_AdOns {};
