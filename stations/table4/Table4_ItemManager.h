#pragma once

#include "kitchen/ItemManager.h"

// The restaurant-4 item manager; it routes exactly as ItemManager does.
class Table4_ItemManager : public ItemManager {};
