#pragma once

#include "kitchen/Stove.h"

// Restaurant 1's stove base; runs the cook-then-burn chain.
class Table1_Stove : public Stove {};
