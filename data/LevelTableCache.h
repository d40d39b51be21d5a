#pragma once

#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

// The level table read once: the parse of "GameData" kept with the text it came from, so the
// games of one process (a bot playing many jobs makes a game per job) parse it once. A later
// load uses it only while the file still reads the same, so an edited table is read afresh and
// the JSON stays the only source. Copies share one store; reads and stores may come from any
// thread.
class LevelTableCache {
 public:
  LevelTableCache();

  // The table parsed from `text`, when it is the text last stored; null otherwise.
  std::shared_ptr<const nlohmann::json> find(const std::string& text) const;
  void store(std::string text, std::shared_ptr<const nlohmann::json> table);

 private:
  struct Store {
    std::mutex mutex;
    std::string text;
    std::shared_ptr<const nlohmann::json> table;
  };
  std::shared_ptr<Store> store_;
};
