#pragma once

#include "kitchen/ReadyToServeItems.h"

// A juice from the juicer.
class Table3_Juice : public ReadyToServeItems {};
