#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace harness {

// The reading end of a JournalingStore: what the store has committed, and the change under way.
// After the writer is killed, the store on disk must hold exactly what was committed, or that with
// the whole of the change under way: never a committed key lost, never part of a batch.
class StoreJournal {
 public:
  // `committed`: the entries on disk when the writer started (PreferenceStore::toJson()).
  explicit StoreJournal(nlohmann::json committed);

  // One line of the writer. False for a line that is not one (then nothing changes).
  bool read(const std::string& line);

  // What is wrong with the entries found on disk; empty when they are what the journal allows.
  std::vector<std::string> check(const nlohmann::json& disk) const;

  const nlohmann::json& committed() const { return committed_; }
  bool inBatch() const { return inBatch_; }
  bool changeUnderWay() const { return inBatch_ || !pending_.empty(); }
  int changes() const { return changes_; }
  int batches() const { return batches_; }

 private:
  static void apply(nlohmann::json& entries, const nlohmann::json& change);

  nlohmann::json committed_;
  std::vector<nlohmann::json> pending_;
  bool inBatch_ = false;
  int changes_ = 0;
  int batches_ = 0;
};

}  // namespace harness
