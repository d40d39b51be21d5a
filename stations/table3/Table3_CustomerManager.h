#pragma once

#include "kitchen/CustomerManager.h"

// Restaurant 3's customer queue: the generic one.
class Table3_CustomerManager : public CustomerManager {};
