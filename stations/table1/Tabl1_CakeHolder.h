#pragma once

#include "stations/table1/Table1_ReadyToServeItemHolder.h"

// Where a cake waits to be served.
class Tabl1_CakeHolder : public Table1_ReadyToServeItemHolder {};
