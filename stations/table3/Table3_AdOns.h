#pragma once

#include "kitchen/AdOns.h"

// Restaurant 3's add-on base.
class Table3_AdOns : public AdOns {};
