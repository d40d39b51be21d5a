/*
 * Registers the component; its tap behaviour is defined inline in the class.
 */
#include "engine/ui/TapArea.h"

#include "engine/core/ComponentRegistry.h"

namespace engine {

PANQUETTE_REGISTER_COMPONENT(TapArea);

}  // namespace engine
