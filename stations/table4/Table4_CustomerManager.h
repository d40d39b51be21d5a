#pragma once

#include "kitchen/CustomerManager.h"

// The restaurant-4 customer queue; it behaves exactly as CustomerManager.
class Table4_CustomerManager : public CustomerManager {};
