// bake_scenes SCENES_DIR OUT: writes every scene file of the folder (but the build list), its
// templates expanded, in the baked form of engine/scene/SceneBake.h, for the programs to read at
// start instead of parsing and expanding the JSON. The build runs it whenever a scene, a template or
// this program changes. A scene with errors is left out with a line saying so: the game then reads
// its JSON and reports them as it always has.
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "engine/base/BakeBytes.h"
#include "engine/scene/SceneBake.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: bake_scenes SCENES_DIR OUT\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  const std::filesystem::path out = argv[2];
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) {
    std::cerr << "bake_scenes: no folder " << folder << '\n';
    return 1;
  }
  std::vector<std::string> leftOut;
  std::string why;
  const auto bytes = engine::SceneBake::bakeFolder(folder, leftOut, why);
  for (const auto& line : leftOut) std::cout << "bake_scenes: left out " << line << '\n';
  if (!bytes) {
    std::cerr << "bake_scenes: the baked scenes do not read back: " << why << '\n';
    return 1;
  }
  if (!engine::writeBakedFile(out, *bytes, why)) {
    std::cerr << "bake_scenes: " << why << '\n';
    return 1;
  }
  return 0;
}
