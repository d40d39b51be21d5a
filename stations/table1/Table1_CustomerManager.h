#pragma once

#include "kitchen/CustomerManager.h"

// The restaurant-1 customer manager; it behaves exactly as CustomerManager does.
class Table1_CustomerManager : public CustomerManager {};
