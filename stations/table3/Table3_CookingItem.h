#pragma once

#include "kitchen/CookingItem.h"

// Restaurant 3's base of the cooking items; holds their tap.
class Table3_CookingItem : public CookingItem {};
