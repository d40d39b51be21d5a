#pragma once

#include "kitchen/StoveManager.h"

// The restaurant-2 stove manager; it routes exactly as StoveManager does.
class Table2_StoveManager : public StoveManager {};
