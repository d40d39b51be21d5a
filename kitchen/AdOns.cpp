/*
 * Registers the AdOns component, which adds no behaviour of its own.
 */
#include "kitchen/AdOns.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(AdOns);
