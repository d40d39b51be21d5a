/*
 * Registers the component and its one method with the engine.
 */
#include "services/ads/ATTConsent.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(ATTConsent);
PANQUETTE_REGISTER_METHOD(ATTConsent, ShowIOSNativeConsent);
