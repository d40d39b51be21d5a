// bake_level_table GAMEDATA_JSON OUT: writes the level table in its baked form (data/LevelTableBake.h)
// for the programs to read at start instead of parsing the JSON. The build runs it whenever the JSON
// or this program changes. A text that is not JSON is refused (exit 1), so a broken table stops the
// build rather than shipping without a bake.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <system_error>

#include "data/LevelTableBake.h"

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
  // Written beside the target and renamed over it, so a program never reads half a file.
  const std::filesystem::path partial = out.string() + ".partial";
  {
    std::ofstream file(partial, std::ios::binary | std::ios::trunc);
    file.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
    if (!file.flush()) {
      std::cerr << "bake_level_table: cannot write " << partial << '\n';
      return 1;
    }
  }
  std::error_code ec;
  std::filesystem::rename(partial, out, ec);
  if (ec) {
    std::cerr << "bake_level_table: cannot write " << out << ": " << ec.message() << '\n';
    return 1;
  }
  return 0;
}
