/*
 * Registers the scene tests' three components with the engine's component macro.
 */
#include "SceneFixtures.h"

namespace engine::testing_scene {
PANQUETTE_REGISTER_COMPONENT(Probe);
PANQUETTE_REGISTER_COMPONENT(SpecialProbe);
PANQUETTE_REGISTER_COMPONENT(Waker);
}  // namespace engine::testing_scene
