#pragma once

#include "kitchen/CustomerManager.h"

// The restaurant-2 customer queue; it behaves exactly as CustomerManager does.
class Table2_CustomerManager : public CustomerManager {};
