#pragma once

#include "stations/table3/Table3_AdOns.h"

// An ice-cream topping (one per ice cream).
class Table3_IceCreamAdon : public Table3_AdOns {};
