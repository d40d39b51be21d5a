/*
 * Registers the customer queue, which adds nothing to the generic CustomerManager.
 */
#include "stations/table3/Table3_CustomerManager.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table3_CustomerManager);
