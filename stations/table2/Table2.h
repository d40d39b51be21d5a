#pragma once

#include "kitchen/Table.h"

// The level controller of the restaurant-2 kitchen (the jug and glasses live here).
class Table2 : public Table {};
