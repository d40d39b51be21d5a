#pragma once

#include "kitchen/Plate.h"

// Restaurant 1's plate base.
class Table1_Plate : public Plate {};
