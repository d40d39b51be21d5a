#pragma once

#include "stations/table1/Table1_Stove.h"

// The tikka stove.
class Table1_TikkaStove : public Table1_Stove {};
