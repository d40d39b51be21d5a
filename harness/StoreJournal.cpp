/*
 * Rebuilds a store's state from the lines its writer sent, and judges the entries found on disk
 * against it. Announced changes wait in a pending list until a "done" line applies them to the
 * committed entries or a "rolled back" line drops them. The check accepts the committed entries
 * with all of the pending changes or with none.
 */
#include "harness/StoreJournal.h"

#include <utility>

namespace harness {

StoreJournal::StoreJournal(nlohmann::json committed) : committed_(std::move(committed)) {
  if (!committed_.is_object()) committed_ = nlohmann::json::object();
}

bool StoreJournal::read(const std::string& line) {
  const nlohmann::json message = nlohmann::json::parse(line, nullptr, false);
  if (!message.is_object() || !message.contains("op") || !message["op"].is_string()) return false;
  const std::string op = message["op"];
  if (op == "begin") {
    inBatch_ = true;
    ++batches_;
  } else if (op == "done") {
    // Applied in the order they arrived, so the last write to a key wins: a set followed by a
    // delete leaves no key.
    for (const auto& change : pending_) apply(committed_, change);
    pending_.clear();
    inBatch_ = false;
  } else if (op == "rolled back") {
    pending_.clear();
    inBatch_ = false;
  } else if (op == "set" || op == "delete" || op == "delete all") {
    pending_.push_back(message);
    // Counts announced changes, including those a rollback later drops.
    ++changes_;
  } else {
    return false;
  }
  return true;
}

void StoreJournal::apply(nlohmann::json& entries, const nlohmann::json& change) {
  const std::string op = change["op"];
  if (op == "delete all") {
    entries = nlohmann::json::object();
    return;
  }
  const std::string key = change["key"];
  if (op == "delete") {
    entries.erase(key);
    return;
  }
  for (const char* type : {"int", "float", "string"}) {
    if (change.contains(type)) entries[key] = change[type];
  }
}

std::vector<std::string> StoreJournal::check(const nlohmann::json& disk) const {
  if (disk == committed_) return {};
  // Works on a copy, so checking commits nothing. With coins 5 committed and coins 7 and gems 1
  // pending, both {5} and {7, 1} pass, but coins 7 without gems is reported.
  nlohmann::json whole = committed_;
  for (const auto& change : pending_) apply(whole, change);
  if (disk == whole) return {};

  // Neither: say how the disk differs from what was committed.
  std::vector<std::string> problems;
  auto note = [&problems](std::string line) {
    if (problems.size() < 8) problems.push_back(std::move(line));
  };
  for (const auto& [key, value] : committed_.items()) {
    // A key that a pending delete removed is reported here too, once the disk as a whole has
    // matched neither state.
    if (!disk.contains(key)) {
      note("committed key \"" + key + "\" vanished (was " + value.dump() + ")");
    } else if (disk[key] != value && (!whole.contains(key) || disk[key] != whole[key])) {
      note("key \"" + key + "\" is " + disk[key].dump() + ", committed " + value.dump());
    }
  }
  for (const auto& [key, value] : disk.items()) {
    if (!committed_.contains(key) && !whole.contains(key)) note("key \"" + key + "\" appeared from nowhere");
  }
  if (!pending_.empty()) {
    note("the change under way (" + std::to_string(pending_.size()) + " writes" +
         (inBatch_ ? ", a batch" : "") + ") landed in part");
  }
  return problems;
}

}  // namespace harness
