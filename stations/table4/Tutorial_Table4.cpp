/*
 * Shows the hints for four egg dishes and the coffee, one for each accepted id, and keeps the
 * progress in preferences. An egg dish's id picks a chain, and the first step whose flag is still
 * 0 is flagged and shown. The coffee has one hint and one flag outside the chains. Table4_Stove
 * and Table4_StoveManager read some of the same flags to decide on the second stove, so changing a
 * key here also changes which stoves take eggs.
 */
#include "stations/table4/Tutorial_Table4.h"

#include <array>
#include <vector>

#include "data/GameConstants.h"
#include "data/GamePreferences.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/prefs/PreferenceStore.h"

PANQUETTE_REGISTER_COMPONENT(Tutorial_Table4);

namespace {

using K = GameConstants;

struct Step {
  // Preference that is 0 until the hint has been shown and 1 afterwards.
  std::string key;
  int hint;  // text index of tutorialText_table4, which is also the target index
};

struct Chain {
  const char* id;
  std::string completionKey;
  std::vector<Step> steps;
};

// Hints: 0 egg bowl, 1 cooked egg, 2 plate, 3 bread, 4 coffee, 5 blueberries, 6 chocolate, 7 jam.
const std::vector<Chain>& chains() {
  // Joined names make separate keys, so the egg hint can show again for each dish. The order of
  // the steps is the order in which the hints appear.
  static const std::vector<Chain> table = {
      {"T4_A1",
       K::table4EggToturialCompleted,
       {{K::table4EggToturial, 0}, {K::table4EggStoveToturial, 1}, {K::table4EggPlateToturial, 2}}},
      {"T4_A2",
       K::table4BreadToturialCompleted,
       {{K::table4EggToturial + K::table4BreadToturial, 0},
        {K::table4EggStoveToturial + K::table4BreadToturial, 1},
        {K::table4BreadToturial, 3},
        {K::table4EggPlateToturial + K::table4BreadToturial, 2}}},
      {"T4_A5",
       K::table4ChoclateToturialCompleted,
       {{K::table4EggToturial + K::table4ChoclateToturial, 0},
        {K::table4EggStoveToturial + K::table4ChoclateToturial, 1},
        {K::table4BreadToturial + K::table4ChoclateToturial, 3},
        {K::table4ChoclateToturial, 6},
        {K::table4EggPlateToturial + K::table4ChoclateToturial, 2}}},
      {"T4_A7",
       K::table4JamToturialCompleted,
       {{K::table4EggToturial + K::table4jAM_BERRY_Toturial, 0},
        {K::table4EggStoveToturial + K::table4jAM_BERRY_Toturial, 1},
        {K::table4BreadToturial + K::table4jAM_BERRY_Toturial, 3},
        {K::table4jAM_BERRY_Toturial, 7},
        {K::table4BerriesToturial + K::table4jAM_BERRY_Toturial, 5},
        {K::table4EggPlateToturial + K::table4jAM_BERRY_Toturial, 2}}},
  };
  return table;
}

constexpr const char* kCoffeeId = "T4_B1";
constexpr int kCoffeeHint = 4;

}  // namespace

bool Tutorial_Table4::hintShows() const {
  const engine::GameObject* first = gameObject().child(0);
  return first && first->activeSelf();
}

void Tutorial_Table4::sendIDForTutorial(const std::string& id) {
  const Chain* chain = nullptr;
  for (const Chain& c : chains()) {
    if (id == c.id) chain = &c;
  }
  if (!chain && id != kCoffeeId) return;
  // Returns before a flag is touched, so the step is still due when its id comes again.
  if (hintShows()) return;

  engine::PreferenceStore& prefs = GamePreferences::of(world());
  const auto& texts = GameConstants::tutorialText_table4;

  if (!chain) {
    // Set even when the coffee hint was shown before and nothing is typed.
    TutorialInProgress = true;
    if (prefs.getInt(K::table4CoffeeToturial, 0) != 0) return;
    prefs.setInt(K::table4CoffeeToturial, 1);
    typeWordOnDialogueOfCharacter(texts[kCoffeeHint], kCoffeeHint);
    return;
  }

  // The first hint of a scene restarts a chain left unfinished in an earlier one.
  if (prefs.getInt(chain->completionKey, 0) == 0 && !proceed) {
    // Flags of 1, 1, 0 with the completion key at 0 go back to 0, 0, 0, so the chain starts again
    // from its first hint.
    prefs.batch([&] {
      for (const Step& step : chain->steps) prefs.setInt(step.key, 0);
    });
  }
  // At most one step is shown in a call, since the loop returns after the first one that is due.
  for (std::size_t k = 0; k < chain->steps.size(); ++k) {
    const Step& step = chain->steps[k];
    if (prefs.getInt(step.key, 0) != 0) continue;
    prefs.setInt(step.key, 1);
    if (k == 0 && id == "T4_A1") TutorialInProgress = true;
    typeWordOnDialogueOfCharacter(texts[static_cast<std::size_t>(step.hint)], step.hint);
    // Once this is 1 the reset above no longer runs, so a finished chain has no step left at 0 and
    // shows nothing more.
    if (k + 1 == chain->steps.size()) prefs.setInt(chain->completionKey, 1);
    return;
  }
}
