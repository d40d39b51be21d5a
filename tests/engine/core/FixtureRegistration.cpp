/*
 * Registers the fixture components; LateRecorder's order of 10 puts it after Recorder.
 */
#include "CoreFixtures.h"

namespace engine::testing_core {
PANQUETTE_REGISTER_COMPONENT(Recorder);
PANQUETTE_REGISTER_COMPONENT_ORDER(LateRecorder, 10);
PANQUETTE_REGISTER_COMPONENT(Linked);
}  // namespace engine::testing_core
