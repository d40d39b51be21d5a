#pragma once

#include "stations/table3/Table3_CookingItem.h"

// A steamed chicken waiting in the chicken holder for a soup.
class Table3_Chicken : public Table3_CookingItem {};
