#pragma once

#include "kitchen/ReadyToServeItems.h"

// A vegetable cup from its maker.
class Table2_VegiCup : public ReadyToServeItems {};
