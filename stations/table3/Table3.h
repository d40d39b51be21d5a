#pragma once

#include "kitchen/Table.h"

// The level controller of the restaurant-3 kitchen.
class Table3 : public Table {};
