// The scene build list (assets/scenes/build.json).
#include "FuzzSupport.h"
#include "engine/scene/SceneBuildList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::quietLog();
  fuzz::writeFile("build.json", fuzz::text(data, size));
  const auto list = engine::SceneBuildList::read(fuzz::scratch() / "build.json");
  // The names are unique, so index and name map both ways (checked on a sample: a lookup by name
  // is a scan, fine for the game, quadratic over a long list).
  const std::size_t step = list.size() / 32 + 1;
  for (std::size_t i = 0; i < list.size(); i += step) {
    const auto name = list.nameAt(static_cast<int>(i));
    fuzz::check(name && list.indexOf(*name) == static_cast<int>(i), "index and name agree");
  }
  fuzz::check(!list.nameAt(static_cast<int>(list.size())) && !list.nameAt(-1), "no name outside the list");
  return 0;
}
