#pragma once

#include "stations/table2/Table2_ReadyToServeItemHolder.h"

// Where a vegetable cup waits to be served.
class Table2_Vegi_CupHolder : public Table2_ReadyToServeItemHolder {};
