#pragma once

#include "kitchen/ItemManager.h"

// The restaurant-1 item manager; it routes exactly as ItemManager does.
class Table1_ItemManager : public ItemManager {};
