#pragma once

#include "kitchen/ReadyToServeItemHolder.h"

// Restaurant 1's holder base.
class Table1_ReadyToServeItemHolder : public ReadyToServeItemHolder {};
