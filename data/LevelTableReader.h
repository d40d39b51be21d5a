#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "data/LevelJob.h"

// Reads jobs out of the parsed "GameData" table. The reader is strict about the layout: the level
// list is root[0], level L is root[0][L] (a list of jobs), job J is root[0][L][J - 1][0] (an object
// with exactly the members below), every number is a JSON integer, and a customer holds exactly
// "Order 1" .. "Order k" (k = 1 to 3) as strings. Anything else is an error with a message saying
// where, so a damaged table never yields a half-read job.
class LevelTableReader {
 public:
  struct Result {
    std::optional<LevelJob> job;
    std::string error;  // set when job is empty
  };

  // The number of levels the table holds (root[0] minus its unused entry 0); 0 for a table with no
  // level list.
  static int levelCount(const nlohmann::json& table);
  // The number of jobs of a level; 0 when the level is absent or not a list.
  static int jobCount(const nlohmann::json& table, int level);
  // Job `job` (1-based) of level `level`; keyNumber is scanned over all jobs of the level.
  static Result readJob(const nlohmann::json& table, int level, int job);
  // The layout of the table's level list, without reading jobs; empty when it is usable.
  static std::string checkRoot(const nlohmann::json& table);
};
