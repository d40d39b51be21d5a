#pragma once

#include "kitchen/Item.h"

// Marks an add-on ingredient (salad, sauce, topping, pasta, cucumber, fruit); the plate and holder
// managers tell the concrete add-ons apart by their own classes.
class AdOns : public Item {};
