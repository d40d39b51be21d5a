/*
 * Reads the tutorial steps from JSON, checks them and answers lookups by id. load fetches the
 * text, asks the cache for an earlier result for it, and otherwise has read and parse build one.
 * parse fills a local table and hands it over only after every entry has passed, so a single bad
 * entry refuses the whole file with a message that names its place. Ids are unique across chains
 * and one-shots and cannot be side-target names, so the order in which a caller tries the kinds
 * does not change the result.
 */
#include "kitchen/TutorialStepTable.h"

#include <climits>
#include <set>

#include "data/GameConstants.h"
#include "engine/base/Log.h"
#include "engine/services/JsonQuickParse.h"
#include "engine/services/TextResources.h"

namespace {

using nlohmann::json;

// Reads a key written as one string or as the list of key strings it joins.
bool readKey(const json& value, std::string& out) {
  // Cleared first, so a value of another type or an empty list ends as an empty key and is refused
  // at the end. The list "unlock", "_1" and the single string "unlock_1" give the same key.
  out.clear();
  if (value.is_string()) {
    out = value.get<std::string>();
  } else if (value.is_array() && !value.empty()) {
    for (const auto& part : value) {
      if (!part.is_string() || part.get<std::string>().empty()) return false;
      out += part.get<std::string>();
    }
  }
  return !out.empty();
}

bool readHint(const json& entry, TutorialStepTable::Hint& hint, std::string& error) {
  const auto text = entry.find("text");
  const auto target = entry.find("target");
  if (text == entry.end() || !text->is_number_integer()) {
    error = "\"text\" must be an integer";
    return false;
  }
  if (target == entry.end() || !target->is_number_integer()) {
    error = "\"target\" must be an integer";
    return false;
  }
  // Read as a wide integer so that a number too large for int fails the range check instead of
  // being cut down by the cast.
  const auto textIndex = text->get<long long>();
  // Tutorial indexes tutorialText with this number without a test of its own, so a bad index must
  // be stopped here.
  if (textIndex < 0 || textIndex >= static_cast<long long>(GameConstants::tutorialText.size())) {
    error = "\"text\" " + std::to_string(textIndex) + " is not a hint text";
    return false;
  }
  const auto targetIndex = target->get<long long>();
  // Only the int range can be checked here, because the target list belongs to the scene; Tutorial
  // tests the index again when it shows the hint.
  if (targetIndex < 0 || targetIndex > INT_MAX) {
    error = "\"target\" " + std::to_string(targetIndex) + " is out of range";
    return false;
  }
  hint.text = static_cast<int>(textIndex);
  hint.target = static_cast<int>(targetIndex);
  return true;
}

std::string readId(const json& entry) {
  // A missing id and one that is not a string both come back empty, which claimId reports as an
  // error.
  const auto id = entry.find("id");
  return id != entry.end() && id->is_string() ? id->get<std::string>() : std::string();
}

}  // namespace

bool TutorialStepTable::parse(const json& root, TutorialStepTable& out, std::string& error) {
  TutorialStepTable table;
  if (!root.is_object()) {
    error = "the table must be a JSON object";
    return false;
  }
  std::set<std::string> ids;
  auto claimId = [&](const std::string& where, const std::string& id) {
    if (id.empty()) {
      error = where + ": \"id\" must be a non-empty string";
      return false;
    }
    // One set serves both lists, so a one-shot that repeats a chain's id is refused too.
    // Side-target names count as taken from the start, since sendIDForTutorial handles those ids
    // itself.
    if (sideTargetNumber(id) != 0 || !ids.insert(id).second) {
      error = where + ": id \"" + id + "\" is used twice";
      return false;
    }
    return true;
  };

  // This section may be left out; the table then keeps its default target.
  if (const auto side = root.find("sideTargets"); side != root.end()) {
    // A value that is not an object has no members to search, so its end iterator stands for "no
    // target". The tests below run from left to right and must keep their order, so that the
    // iterator is read only when it points to something.
    const auto target = side->is_object() ? side->find("target") : side->end();
    if (!side->is_object() || target == side->end() || !target->is_number_integer() ||
        target->get<long long>() < 0 || target->get<long long>() > INT_MAX) {
      error = "sideTargets: \"target\" must be a target index";
      return false;
    }
    table.sideTargetTarget_ = target->get<int>();
  }

  const auto chains = root.find("chains");
  if (chains == root.end() || !chains->is_array()) {
    error = "\"chains\" must be a list";
    return false;
  }
  for (std::size_t i = 0; i < chains->size(); ++i) {
    const json& entry = (*chains)[i];
    std::string where = "chains[" + std::to_string(i) + "]";
    if (!entry.is_object()) {
      error = where + ": must be an object";
      return false;
    }
    Chain chain;
    chain.id = readId(entry);
    // The id is claimed before it is added to the place name, so later messages can give both, as
    // in "chains[0] (ID)".
    if (!claimId(where, chain.id)) return false;
    where += " (" + chain.id + ")";
    const auto completion = entry.find("completionKey");
    if (completion == entry.end() || !readKey(*completion, chain.completionKey)) {
      error = where + ": \"completionKey\" must be a key";
      return false;
    }
    const auto steps = entry.find("steps");
    // An empty list is refused because the completion key is set together with the last step; a
    // chain without steps could not be completed.
    if (steps == entry.end() || !steps->is_array() || steps->empty()) {
      error = where + ": \"steps\" must be a non-empty list";
      return false;
    }
    for (std::size_t s = 0; s < steps->size(); ++s) {
      const json& stepEntry = (*steps)[s];
      // Entries count from 0 but steps from 1, so the first step of the first chain is reported as
      // "chains[0] (ID) step 1".
      const std::string stepWhere = where + " step " + std::to_string(s + 1);
      Step step;
      const auto key = stepEntry.is_object() ? stepEntry.find("key") : stepEntry.end();
      if (!stepEntry.is_object() || key == stepEntry.end() || !readKey(*key, step.key)) {
        error = stepWhere + ": \"key\" must be a key or a list of keys";
        return false;
      }
      std::string hintError;
      if (!readHint(stepEntry, step.hint, hintError)) {
        error = stepWhere + ": " + hintError;
        return false;
      }
      chain.steps.push_back(std::move(step));
    }
    table.chains_.push_back(std::move(chain));
  }

  const auto oneShots = root.find("oneShots");
  // Unlike "chains", this list may be missing; if present it must be a list.
  if (oneShots != root.end()) {
    if (!oneShots->is_array()) {
      error = "\"oneShots\" must be a list";
      return false;
    }
    for (std::size_t i = 0; i < oneShots->size(); ++i) {
      const json& entry = (*oneShots)[i];
      std::string where = "oneShots[" + std::to_string(i) + "]";
      if (!entry.is_object()) {
        error = where + ": must be an object";
        return false;
      }
      OneShot shot;
      shot.id = readId(entry);
      if (!claimId(where, shot.id)) return false;
      where += " (" + shot.id + ")";
      const auto key = entry.find("key");
      if (key == entry.end() || !readKey(*key, shot.key)) {
        error = where + ": \"key\" must be a key";
        return false;
      }
      std::string hintError;
      if (!readHint(entry, shot.hint, hintError)) {
        error = where + ": " + hintError;
        return false;
      }
      table.oneShots_.push_back(std::move(shot));
    }
  }
  out = std::move(table);
  return true;
}

TutorialStepTable::Read TutorialStepTable::read(std::string_view text) {
  Read read;
  const auto json = engine::JsonQuickParse::parse(text);
  if (!json.value) {
    read.refusal = "the step table could not be read (" + json.error + ")";
  } else {
    // A refused table leaves read.table empty.
    (void)parse(*json.value, read.table, read.refusal);
  }
  return read;
}

std::shared_ptr<const TutorialStepTable> TutorialStepTable::load(const engine::TextResources* resources,
                                                                 Cache* cache) {
  if (!resources) {
    engine::logError("TutorialSteps: no text resources are set; tutorial ids are ignored");
    return std::make_shared<const TutorialStepTable>();
  }
  auto text = resources->load("TutorialSteps");
  if (!text) {
    engine::logError("TutorialSteps: the step table could not be read; tutorial ids are ignored");
    return std::make_shared<const TutorialStepTable>();
  }
  // Looked up by the text itself rather than by a file name. A refused read is stored as well, so
  // its error is logged again at each load without parsing the text again.
  std::shared_ptr<const Read> read = cache ? cache->find(*text) : nullptr;
  if (!read) {
    read = std::make_shared<const Read>(TutorialStepTable::read(*text));
    if (cache) cache->store(std::move(*text), read);
  }
  if (!read->refusal.empty())
    engine::logError("TutorialSteps: ", read->refusal, "; tutorial ids are ignored");
  // The table lives as long as the read it is part of.
  return {read, &read->table};
}

// The result points into the table's own list, so it must not outlive the table; null means that
// no chain has this id.
const TutorialStepTable::Chain* TutorialStepTable::chain(std::string_view id) const {
  for (const auto& c : chains_) {
    if (c.id == id) return &c;
  }
  return nullptr;
}

const TutorialStepTable::OneShot* TutorialStepTable::oneShot(std::string_view id) const {
  for (const auto& o : oneShots_) {
    if (o.id == id) return &o;
  }
  return nullptr;
}

int TutorialStepTable::sideTargetNumber(std::string_view id) {
  // GameConstants::sideTargetTutorialId(1 to 3), read without building the three names.
  const std::string_view stem = GameConstants::sideTargetTutorial;
  // Exactly one character may follow the stem, so the stem plus "12" fails on length. A final "3"
  // gives 3, while "0" and "4" give 0, which callers read as "not a side target".
  if (id.size() != stem.size() + 1 || !id.starts_with(stem)) return 0;
  const char digit = id.back();
  return digit >= '1' && digit <= '3' ? digit - '0' : 0;
}
