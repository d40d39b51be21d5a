#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "data/ParsedTextCache.h"

namespace engine {
class TextResources;
}

// The hint chains of the restaurant 1 to 3 tutorials, read from the text resource "TutorialSteps".
// A chain is a tutorial id with a completion key and ordered steps; each step has its own preference
// key and names a hint (an index into GameConstants::tutorialText) and a target (an index into the
// scene tutorial's objectsForTutorial). One-shot ids have one key and one hint. The side-target
// ids ("UseForSidetutprial" + 1 to 3) are fixed; the table only gives their target.
//
// assets/data/TutorialSteps.json:
//   { "sideTargets": {"target": 13},
//     "chains": [ {"id": "T1_A2", "completionKey": "...",
//                  "steps": [ {"key": ["table1SteakTutorialPlayed", "table1VegiCucumberTutorialPlayed"],
//                              "text": 0, "target": 0}, ... ]}, ... ],
//     "oneShots": [ {"id": "T1_C1", "key": "isCakeClickTutorialPlayed", "text": 5, "target": 6}, ... ] }
// A key is one string or the list of key strings it joins (the saved key is their concatenation).
class TutorialStepTable {
 public:
  struct Hint {
    int text = 0;
    int target = 0;
  };
  struct Step {
    std::string key;  // the joined key: "a" + "b" in the table is one key "ab"
    Hint hint;
  };
  struct Chain {
    std::string id;
    std::string completionKey;
    std::vector<Step> steps;
  };
  struct OneShot {
    std::string id;
    std::string key;
    Hint hint;
  };

  // A table read from a text, or the empty table with why the text was refused.
  struct Read;
  using Cache = ParsedTextCache<Read>;

  // Reads the table. A malformed table is refused whole: `error` names the entry and the field.
  static bool parse(const nlohmann::json& json, TutorialStepTable& out, std::string& error);
  static Read read(std::string_view text);
  // Loads "TutorialSteps"; a missing or malformed resource is logged and gives an empty table, so
  // every id is ignored. With a cache, a text read before is not read again (its refusal is still
  // logged at each load).
  static std::shared_ptr<const TutorialStepTable> load(const engine::TextResources* resources, Cache* cache);
  static TutorialStepTable load(const engine::TextResources* resources) { return *load(resources, nullptr); }

  const Chain* chain(std::string_view id) const;
  const OneShot* oneShot(std::string_view id) const;
  // 1 to 3 for "UseForSidetutprial" + 1 to 3, else 0.
  static int sideTargetNumber(std::string_view id);

  const std::vector<Chain>& chains() const { return chains_; }
  const std::vector<OneShot>& oneShots() const { return oneShots_; }
  int sideTargetTarget() const { return sideTargetTarget_; }
  bool empty() const { return chains_.empty() && oneShots_.empty(); }

 private:
  std::vector<Chain> chains_;
  std::vector<OneShot> oneShots_;
  int sideTargetTarget_ = 13;
};

struct TutorialStepTable::Read {
  TutorialStepTable table;
  std::string refusal;  // empty when the table was read
};

// The step table read once per process, while its text stays the same.
using TutorialStepCache = TutorialStepTable::Cache;
