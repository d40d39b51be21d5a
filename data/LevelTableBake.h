#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/LevelTableReader.h"

// The level table in the compact form the build bakes from assets/data/GameData.json, so a
// program's start reads it without parsing JSON. The form holds the JSON text it was baked from: a
// reader uses the table only while the text it would parse is that text, so the JSON stays the
// source. A sum over the table's bytes tells a damaged file from a sound one.
class LevelTableBake {
 public:
  static constexpr std::string_view kFileName = "GameData.baked";

  struct Baked {
    LevelTableReader::Parts parts;
    std::string_view text;  // the JSON the table was read from, within the decoded bytes
  };

  // The bake of a JSON text; nullopt, with the reader's refusal in `error`, when it is not JSON.
  static std::optional<std::string> bake(std::string_view text, std::string& error);
  static std::string encode(const LevelTableReader::Parts& parts, std::string_view text);
  // The file around a table's bytes: the header, the text, the bytes and their sum (what encode
  // writes around the table it lays out).
  static std::string seal(std::string_view text, std::string_view table);
  // The table and its text; nullopt, with `why`, for bytes that are not a sound baked table.
  static std::optional<Baked> decode(std::string_view bytes, std::string& why);
};
