#pragma once

#include "kitchen/Stove.h"

// Restaurant 2's stove base; runs the cook-then-burn chain.
class Table2_Stove : public Stove {};
