#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Image;
class SceneLoadOperation;
class ParticleEffect;
class Text;
}  // namespace engine
class Table;

// Ends a level: on success pays the gems, records progress and the key and counts up the rewards;
// on failure spends one energy and shows the task's progress. Both lead to the map, the next level
// or a replay.
class GameComplete : public engine::Component {
 public:
  // Watches the load that leaving started.
  void update() override;
  // The level-completed dialog, its records and the count-up.
  void levelCompleted();
  // The level-failed dialog; one energy is spent.
  void levelFailed();
  // Replays the job: one energy, kept only when the replay's scene load does not fail.
  void clickOnReplay();
  // Back to the level map.
  void clickOnHome();
  // On to the level map for the next level.
  void clickOnNext();
  // Double coins for a rewarded advert.
  void DoubleCoins();
  // The advert was watched: pays the level's coins once more.
  void rewardOnRewardedVideo();
  // Plays the button sound.
  void openFacebookPage();
  // Resumes the game and plays the button sound.
  void commonThings(const std::string& text);
  // Shows the energy confirmation.
  void checkenergyDialogue();
  // Freezes the game after `wait` seconds.
  engine::Routine stopGame(float wait);
  // The count-up of coins, gems, key and combo coins.
  engine::Routine countTotalCoins();
  // The count-up of the doubled coins.
  engine::Routine countRewardOfWatchVideo(int reward);

  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<Table> table;
  engine::Ref<engine::GameObject> noRewardPrefab;
  engine::Ref<engine::GameObject> levelCompleteDialogue;
  engine::Ref<engine::GameObject> levelFailDialogue;
  std::vector<engine::Ref<engine::GameObject>> combinationOfReward;  // coins, gems, key, combo
  std::vector<engine::Ref<engine::GameObject>> nextButtons;
  int randomGemsToAdd = 0;  // gems paid for the job
  engine::Ref<engine::Image> targetImageOnLevelFail;
  std::vector<std::string> targetImageSprite;  // by task: 0 coins, 1 dishes, 2 thumbs-up
  std::vector<std::string> sideTargetSprite;   // by side-target id 1 to 3
  engine::Ref<engine::Image> sideTarget;
  std::vector<engine::Ref<engine::Text>> levelText;               // [0] completed, [1] failed
  std::vector<engine::Ref<engine::Text>> targetTextForLevelFail;  // [0] reached, [1] "/" target
  engine::Ref<engine::Text> earnedCoinsOnLevelFail;
  engine::Ref<engine::Text> totalCoinsText;
  engine::Ref<engine::Text> gemsText;
  engine::Ref<engine::Text> keyText;
  engine::Ref<engine::Text> comboText;
  std::vector<engine::Ref<engine::ParticleEffect>> starsParticles;  // shown on success
  engine::Ref<engine::GameObject> nextButtonPos;

 private:
  // Ticks a reward text up to `total` (see countTotalCoins).
  engine::Routine countUp(engine::Ref<engine::Text> text, int total, float& counter);
  // The first level end of the level, with a controller to read: success and failure show once.
  // `outcome` names the ignored one in the log.
  bool beginShowing(const char* outcome);
  // The first of replay, home and next: the dialog's controls act once.
  bool beginLeaving(const char* control);
  void backToMap(const std::string& event);
  void loadScene(const std::string& sceneName);
  // The chosen control did not leave (no load started, or it failed): the controls work again.
  void stayOnLevelEnd();
  void refundReplayEnergy();
  void showInterstitialIfReady();
  void showRow(std::size_t row, float scale);
  void scaleRow(std::size_t row, float scale);
  int storedRestaurant() const;
  // R + " L" + L of the analytics names.
  std::string eventSuffix() const;

  bool shown_ = false;    // a level-end dialog has opened: the level is paid and recorded
  bool leaving_ = false;  // replay, home or next has been chosen
  // The load that leaving started: when it fails (a scene not there), the screen's controls work
  // again instead of leaving the player on a dead screen.
  std::shared_ptr<engine::SceneLoadOperation> leavingLoad_;
  // The replay under way took one energy; it is given back when its load fails.
  bool replayEnergySpent_ = false;
  bool doubleCoinsPaid_ = false;  // the double-coins reward has been paid
};
