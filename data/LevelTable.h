#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/LevelJob.h"

// The level table "GameData" as read once: every job either read whole or with the reason it cannot
// be, so selecting a job later walks no JSON. LevelTableReader makes one from the text. The layout
// it stands for: the level list is root[0], level L is root[0][L] (a list of jobs), job J is
// root[0][L][J - 1][0]; root[0][0] is kept as a level that is never read.
class LevelTable {
 public:
  struct Read {
    std::optional<LevelJob> job;
    std::string error;  // set when job is empty
  };

  // A job slot of a level: what its entry held.
  struct Job {
    bool record = false;   // the entry is a list whose first element is an object
    bool winsKey = false;  // the record's "Key" is the integer 1, whether or not the rest reads
    std::string error;     // why the record cannot be read; empty when it reads
    LevelJob job;          // the record's values, customers apart
    // The customers' dish ids one after another, and how many each customer orders, so a table of
    // a few thousand customers costs two lists per job rather than one per customer.
    std::vector<std::string> orders;
    std::vector<std::uint8_t> orderCounts;

    bool operator==(const Job&) const = default;
  };
  using Level = std::vector<Job>;  // empty for an entry that is not a list

  LevelTable() = default;
  // `levels` starts with root[0][0]; a table whose root is unusable holds only `rootError`.
  LevelTable(std::string rootError, std::vector<Level> levels);

  // The layout of the root and the level list; empty when it is usable.
  const std::string& rootError() const { return rootError_; }
  // The number of levels (root[0] minus its unused entry 0); 0 when the root is unusable.
  int levelCount() const;
  // The number of jobs of a level; 0 when the level is absent or not a list.
  int jobCount(int level) const;
  // Job `job` (1-based) of level `level`, with the level's key job as keyNumber.
  Read readJob(int level, int job) const;

  bool operator==(const LevelTable&) const = default;

 private:
  const Job* slot(int level, int job) const;

  std::string rootError_;
  std::vector<Level> levels_;
};
