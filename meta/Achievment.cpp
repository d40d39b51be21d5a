/*
 * Keeps one achievement row in step with its stored counter and pays its reward. A refresh reads
 * the claimed mark and the counter from the preferences, writes the labels, the bar and the claim
 * button, then asks the screen to reorder its lists. A claim checks the mark, stores mark and
 * reward in one batch, has the screen redraw the currency bars and refreshes the row again. The
 * achievement's name is the key to both stored values, so renaming a row detaches it from its
 * saved progress.
 */
#include "meta/Achievment.h"

#include <cmath>
#include <sstream>

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "data/GamePreferences.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/AchievmentAndMissionManager.h"
#include "meta/MenuSounds.h"

PANQUETTE_REGISTER_COMPONENT(Achievment);
PANQUETTE_REGISTER_METHOD(Achievment, updateAchievments);
PANQUETTE_REGISTER_METHOD(Achievment, clickOnClaimButton);

namespace {
const std::string kClaimed = "True";

void setText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->setText(value);
}
}  // namespace

const std::string& Achievment::name() const {
  static const std::string none;
  return nameAndDiscription.empty() ? none : nameAndDiscription[0];
}

std::string Achievment::figure(float value) {
  if (std::isfinite(value) && std::fabs(value) < 1e9f && std::floor(value) == value)
    return std::to_string(static_cast<long long>(value));
  std::ostringstream out;
  out << value;
  return out.str();
}

void Achievment::updateAchievments() {
  engine::PreferenceStore& prefs = GamePreferences::of(world());
  // The stored mark can only raise isClaimed; a refresh never lowers it, so a row already flagged
  // stays claimed even without a mark.
  if (prefs.getString(GameConstants::claimedKey(name())) == kClaimed) {
    isClaimed = true;
    if (claimButton) claimButton->setActive(false);
  }
  setText(nameOfAcievmentOrMission, name());
  setText(discription, nameAndDiscription.size() > 1 ? nameAndDiscription[1] : std::string());
  currentStatus = static_cast<float>(prefs.getInt(name(), 0));
  if (!isClaimed) {
    if (!gemsAndCoindReward.empty()) setText(gemsAndCoindReward[0], std::to_string(gemsReward));
    if (gemsAndCoindReward.size() > 1) setText(gemsAndCoindReward[1], std::to_string(coinsReward));
  }
  if (currentStatus < total) {
    if (claimButton) claimButton->setActive(false);
    setText(statusText, figure(currentStatus) + "/" + figure(total));
  } else {
    if (!isClaimed && claimButton) claimButton->setActive(true);
    // Past the goal the label stops at the total: a counter of 30 with a total of 25 reads
    // "25/25".
    setText(statusText, figure(total) + "/" + figure(total));
  }
  // A row of no total is complete; its bar is full rather than undefined.
  if (filler) filler->setFillAmount(total > 0.0f ? currentStatus / total : 1.0f);
  if (auto* screen = achievmentAnMissionManager.get()) screen->pushDownCompletedAchiements();
}

void Achievment::clickOnClaimButton() {
  menu_sounds::play(&SoundManager::buttonSound);
  if (claimButton) claimButton->setActive(false);
  engine::PreferenceStore& prefs = GamePreferences::of(world());
  const std::string key = GameConstants::claimedKey(name());
  // The field covers a claim this row already knows of, the stored mark one it has not read yet.
  if (isClaimed || prefs.getString(key) == kClaimed) {
    engine::logDebug("Achievment: ", name(), " was claimed already; no second reward");
    isClaimed = true;
    return;
  }
  GameEconomy* economy = GameEconomy::instance.get();
  if (!economy) {
    engine::logError("Achievment: no economy to pay ", name(), "; it stays unclaimed");
    return;
  }
  // The mark and the reward are one change: a claim is never paid without its mark, nor marked
  // without its pay.
  prefs.batch([&] {
    prefs.setString(key, kClaimed);
    economy->SET_GET_TOTAL_COINS_OF_GAME(coinsReward);
    economy->SET_GET_TOTAL_GEMS_OF_GAME(gemsReward);
  });
  isClaimed = true;
  // isClaimed is set by now, so the refresh below hides the button and its reordering moves this
  // row to the end.
  if (auto* screen = achievmentAnMissionManager.get()) screen->showReward();
  updateAchievments();
}

void Achievment::visitFields(engine::FieldVisitor& v) {
  v("achievmentAnMissionManager", achievmentAnMissionManager);
  v("claimButton", claimButton);
  v("nameOfAcievmentOrMission", nameOfAcievmentOrMission);
  v("discription", discription);
  v("statusText", statusText);
  v("gemsAndCoindReward", gemsAndCoindReward);
  v("filler", filler);
  v("nameAndDiscription", nameAndDiscription);
  v("isClaimed", isClaimed);
  v("gemsReward", gemsReward);
  v("coinsReward", coinsReward);
  v("currentStatus", currentStatus);
  v("total", total);
}
