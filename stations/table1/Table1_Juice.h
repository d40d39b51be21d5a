#pragma once

#include "kitchen/ReadyToServeItems.h"

// A juice from the juicer.
class Table1_Juice : public ReadyToServeItems {};
