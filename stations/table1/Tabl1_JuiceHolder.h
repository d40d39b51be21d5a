#pragma once

#include "stations/table1/Table1_ReadyToServeItemHolder.h"

// Where a juice waits to be served.
class Tabl1_JuiceHolder : public Table1_ReadyToServeItemHolder {};
