// The baked scenes (Scenes.baked beside the programs) as a program reads them at a scene's load:
// any bytes either are refused with a reason or decode to descriptions nested no deeper than a JSON
// text may be, which bake back to the very same bytes. The input is tried as descriptions alone (so
// the fuzzer gets past the sums), as an entry, as a whole file, and as the file a cache reads.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/scene/SceneBake.h"
#include "engine/scene/SceneFileCache.h"
#include "engine/services/JsonText.h"

namespace {

using engine::SceneBake;
using nlohmann::json;

int depthOf(const json& value) {
  int deepest = 0;
  if (value.is_structured()) {
    for (const json& inner : value) deepest = std::max(deepest, depthOf(inner));
    return deepest + 1;
  }
  return 0;
}

void checkObjects(const std::vector<json>& objects) {
  for (const json& object : objects) {
    fuzz::check(depthOf(object) <= engine::JsonText::kMaxDepth, "descriptions nest no deeper than JSON");
  }
}

// Whether a decode kept its input; a refusal must say why.
template <class T>
bool kept(const std::optional<T>& decoded, const std::string& why) {
  fuzz::check(decoded.has_value() || !why.empty(), "a refusal says why");
  return decoded.has_value();
}

void decodeObjects(std::string_view bytes) {
  std::string why;
  const auto objects = SceneBake::decodeObjects(bytes, why);
  if (!kept(objects, why)) return;
  checkObjects(*objects);
  fuzz::check(SceneBake::encodeObjects(*objects) == bytes, "the descriptions bake back to their bytes");
}

void decodeEntry(std::string_view bytes) {
  std::string why;
  const auto scene = SceneBake::decodeEntry(bytes, why);
  if (kept(scene, why)) checkObjects(scene->objects);
}

void decodeFile(std::string_view bytes) {
  std::string why;
  const auto indexSize = SceneBake::decodeHeader(bytes, why);
  if (!indexSize || *indexSize > bytes.size() - SceneBake::kHeaderSize) return;
  const auto slots =
      SceneBake::decodeIndex(bytes.substr(SceneBake::kHeaderSize, *indexSize + 8), bytes.size(), why);
  if (!kept(slots, why)) return;
  for (const auto& slot : *slots) {
    fuzz::check(slot.offset <= bytes.size() && slot.size <= bytes.size() - slot.offset,
                "a slot lies in the file");
    decodeEntry(bytes.substr(slot.offset, slot.size));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::quietLog();
  const auto bytes = fuzz::text(data, size);
  decodeObjects(bytes);
  decodeEntry(bytes);
  decodeFile(bytes);
  // As a program's cache reads it, a scene file beside it.
  static const bool scene = [] {
    fuzz::writeFile("Room.json", R"({"objects": [{"name": "Lamp"}]})");
    return true;
  }();
  (void)scene;
  fuzz::writeFile("Scenes.baked", bytes);
  engine::SceneFileCache cache(fuzz::scratch() / "Scenes.baked");
  if (const auto entry = cache.find(fuzz::scratch() / "Room.json")) checkObjects(entry->objects);
  return 0;
}
