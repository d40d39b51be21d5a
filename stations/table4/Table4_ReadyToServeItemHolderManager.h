#pragma once

#include "kitchen/ReadyToServeItemHolderManager.h"

// Restaurant 4's holder manager: a finished coffee goes to the first free, unlocked coffee holder
// of its list, or is destroyed, by the restaurant's rows (Table4_Routes.cpp). The kitchen scene
// names this class.
class Table4_ReadyToServeItemHolderManager : public ReadyToServeItemHolderManager {};
