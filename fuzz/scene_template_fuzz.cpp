// A template file (scenes/templates/<name>.json), used by a scene twice: once as it is and once
// with overrides merged over its components and children.
#include "FuzzSupport.h"
#include "engine/scene/SceneLoader.h"

namespace {

constexpr const char* kScene = R"({"objects": [
  {"template": "Fuzz"},
  {"template": "Fuzz", "name": "Second", "active": false,
   "components": [{"type": "Image", "color": [1, 0, 0]}, {"type": "Text", "text": "over"}],
   "children": [{"name": "Extra"}, {"template": "Fuzz"}]}
]})";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::quietLog();
  static const bool sceneWritten = [] {
    fuzz::writeFile("scenes/Uses.json", kScene);
    return true;
  }();
  (void)sceneWritten;
  fuzz::writeFile("scenes/templates/Fuzz.json", fuzz::text(data, size));
  const engine::SceneLoadResult result = engine::validateScene(fuzz::scratch() / "scenes/Uses.json");
  fuzz::check(result.ok() == result.errors.empty(), "a scene fails exactly when it has errors");
  return 0;
}
