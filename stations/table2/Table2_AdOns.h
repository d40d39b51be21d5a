#pragma once

#include "kitchen/AdOns.h"

// Restaurant 2's add-on base.
class Table2_AdOns : public AdOns {};
