#pragma once

#include "kitchen/ReadyToServeItemHolder.h"

// Restaurant 3's holder base.
class Table3_ReadyToServeItemHolder : public ReadyToServeItemHolder {};
