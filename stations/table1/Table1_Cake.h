#pragma once

#include "kitchen/ReadyToServeItems.h"

// A cake from the cake maker.
class Table1_Cake : public ReadyToServeItems {};
