#pragma once

#include "stations/table1/Table1_CookingItem.h"

// The tikka (shashlik), cooked on a tikka stove.
class Table1_Tikka : public Table1_CookingItem {};
