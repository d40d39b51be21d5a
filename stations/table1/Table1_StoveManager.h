#pragma once

#include "kitchen/StoveManager.h"

// The restaurant-1 stove manager: the first free unlocked stove of a copy's kind takes it, as StoveManager
// does.
class Table1_StoveManager : public StoveManager {};
