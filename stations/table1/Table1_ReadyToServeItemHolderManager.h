#pragma once

#include "kitchen/ReadyToServeItemHolderManager.h"

// The restaurant-1 holder manager; the first free unlocked holder of a dish's kind takes it, as
// ReadyToServeItemHolderManager does.
class Table1_ReadyToServeItemHolderManager : public ReadyToServeItemHolderManager {};
