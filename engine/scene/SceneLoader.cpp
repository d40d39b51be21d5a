/*
 * Runs a SceneBuild to its end in one call, either to add the objects to a world or just to
 * collect the errors.
 */
#include "engine/scene/SceneLoader.h"

#include "engine/base/Log.h"
#include "engine/scene/SceneBuild.h"

namespace engine {

SceneLoadResult SceneLoader::load(World& world, const std::filesystem::path& file, GameObject* parent) {
  SceneBuild build(world, file);
  build.finish();
  SceneLoadResult result = build.activate(parent);
  for (const auto& line : result.errors) logError(line);
  return result;
}

SceneLoadResult validateScene(const std::filesystem::path& file) {
  // Declared before the build so that it outlives it, as the build keeps a reference to its world.
  World scratch;
  SceneBuild build(scratch, file);
  build.finish();
  SceneLoadResult result;
  result.sceneName = build.sceneName();
  result.errors = build.errors();
  return result;
}

}  // namespace engine
