#pragma once

#include "kitchen/ReadyToServeItemHolder.h"

// Restaurant 2's holder base.
class Table2_ReadyToServeItemHolder : public ReadyToServeItemHolder {};
