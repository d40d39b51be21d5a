#pragma once

#include "kitchen/Plate.h"

// Restaurant 3's plate base.
class Table3_Plate : public Plate {};
