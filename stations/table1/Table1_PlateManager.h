#pragma once

#include "kitchen/PlateManager.h"

// The restaurant-1 plate manager; it places main items and add-ons exactly as PlateManager does.
class Table1_PlateManager : public PlateManager {};
