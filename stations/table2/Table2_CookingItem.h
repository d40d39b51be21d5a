#pragma once

#include "kitchen/CookingItem.h"

// Restaurant 2's base of the main cooking items; holds their tap.
class Table2_CookingItem : public CookingItem {};
