#pragma once

#include "kitchen/AdOns.h"

// Restaurant 1's add-on base.
class Table1_AdOns : public AdOns {};
