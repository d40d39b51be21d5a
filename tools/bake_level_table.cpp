// bake_level_table GAMEDATA_JSON OUT: writes the level table in its baked form (data/LevelTableBake.h)
// for the programs to read at start instead of parsing the JSON. The build runs it whenever the JSON
// or this program changes. A text that is not JSON is refused (exit 1), so a broken table stops the
// build rather than shipping without a bake.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "data/LevelTableBake.h"
#include "engine/base/BakeBytes.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: bake_level_table GAMEDATA_JSON OUT\n";
    return 2;
  }
  const std::filesystem::path source = argv[1];
  const std::filesystem::path out = argv[2];
  std::ifstream in(source, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (!in.is_open() || in.bad()) {
    std::cerr << "bake_level_table: cannot read " << source << '\n';
    return 1;
  }
  std::string error;
  const auto bytes = LevelTableBake::bake(text, error);
  if (!bytes) {
    std::cerr << "bake_level_table: " << source << " is not JSON: " << error << '\n';
    return 1;
  }
  std::string why;
  const auto back = LevelTableBake::decode(*bytes, why);
  if (!back || back->text != text || back->parts != LevelTableReader::readParts(text, error)) {
    std::cerr << "bake_level_table: the baked table does not read back (" << why << ")\n";
    return 1;
  }
  if (!engine::writeBakedFile(out, *bytes, error)) {
    std::cerr << "bake_level_table: " << error << '\n';
    return 1;
  }
  return 0;
}
