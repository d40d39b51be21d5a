// A scene file, built as a load would build it (every field and link of the real components),
// in a world of its own that is dropped afterwards.
#include "FuzzSupport.h"
#include "engine/scene/SceneLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::quietLog();
  fuzz::writeFile("scenes/Fuzz.json", fuzz::text(data, size));
  const engine::SceneLoadResult result = engine::validateScene(fuzz::scratch() / "scenes/Fuzz.json");
  fuzz::check(result.ok() == result.errors.empty(), "a scene fails exactly when it has errors");
  return 0;
}
