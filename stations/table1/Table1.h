#pragma once

#include "kitchen/Table.h"

// The level controller of the restaurant-1 kitchen.
class Table1 : public Table {};
