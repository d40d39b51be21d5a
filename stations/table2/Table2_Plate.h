#pragma once

#include "kitchen/Plate.h"

// Restaurant 2's plate base.
class Table2_Plate : public Plate {};
