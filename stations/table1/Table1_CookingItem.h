#pragma once

#include "kitchen/CookingItem.h"

// Restaurant 1's base of the main cooking items; holds their tap.
class Table1_CookingItem : public CookingItem {};
