#pragma once

#include "kitchen/PlateManager.h"

// The restaurant-2 plate manager; it routes exactly as PlateManager does.
class Table2_PlateManager : public PlateManager {};
