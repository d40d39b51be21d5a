#pragma once

#include "stations/table2/Table2_Stove.h"

// The lobster stove.
class Table2_LobsterStove : public Table2_Stove {};
