#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/LevelJob.h"
#include "data/LevelTable.h"

// Reads the "GameData" level table. The reader is strict about the layout: the level list is
// root[0], level L is root[0][L] (a list of jobs), job J is root[0][L][J - 1][0] (an object with
// exactly the members below), every number is a JSON integer, and a customer holds exactly
// "Order 1" .. "Order k" (k = 1 to 3) as strings. Anything else is an error with a message saying
// where, so a damaged table never yields a half-read job. A member named twice counts once, with
// its last value, as in a parsed JSON object.
class LevelTableReader {
 public:
  using Result = LevelTable::Read;

  struct Parsed {
    std::optional<LevelTable> table;  // set when the text is JSON; its rootError says if it is usable
    std::string error;                // engine::JsonText's message when the text is not JSON
  };
  // Reads the text straight into a table, without building a JSON tree; the refusals and their
  // messages are those of engine::JsonText::parse followed by a read of the tree.
  static Parsed parse(std::string_view text);
  // What a table is made of (LevelTable's constructor takes them), for those that store a table.
  struct Parts {
    std::string rootError;
    std::vector<LevelTable::Level> levels;

    bool operator==(const Parts&) const = default;
  };
  // parse's read as parts; nullopt, with parse's error, when the text is not JSON.
  static std::optional<Parts> readParts(std::string_view text, std::string& error);
  // The table a parsed JSON value holds.
  static LevelTable read(const nlohmann::json& table);

  // The same questions asked of a parsed value (each readJob reads the whole value: for a few jobs).
  static int levelCount(const nlohmann::json& table);
  static int jobCount(const nlohmann::json& table, int level);
  static Result readJob(const nlohmann::json& table, int level, int job);
  static std::string checkRoot(const nlohmann::json& table);
};
