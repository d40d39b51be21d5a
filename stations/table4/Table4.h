#pragma once

#include "kitchen/Table.h"

// The level controller of the restaurant-4 kitchen.
class Table4 : public Table {};
