#pragma once

#include "stations/table1/Table1_AdOns.h"

// Tomato salad, slot 1 of a tikka plate.
class Table1_Salad_Tomato : public Table1_AdOns {};
