/*
 * Drives a headless game with random choices drawn from a generator the caller owns. The play and
 * shop moves read their starting state from the PreferenceStore service, open a scene or a
 * kitchen, then hand control to a runner or to a loop of taps. Each button tap gathers the buttons
 * of the scene tree afresh and steps some frames afterwards, so the next tap works on what the
 * last one changed.
 */
#include "harness/HarnessGame.h"

#include <iostream>
#include <vector>

#include "app/CampaignRunner.h"
#include "app/KitchenLauncher.h"
#include "app/bot/BotRunner.h"
#include "data/GameConstants.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "meta/LevelAndUpgradeManager.h"

namespace harness {
namespace {

// The levels of the one kitchen in this build (restaurant 4).
constexpr int kLastLevelOfThisBuild = 10;
// Hours of play at the bot's pace, at most, per move.
constexpr int kMaxFrames = 60 * 60 * 30;

// Walks the tree depth first, parents before children. An inactive object cuts off its whole
// subtree, while a button that is not interactable is only left out itself: its children are still
// visited. The pointers in `out` are borrowed from the scene.
void collectButtons(engine::GameObject& object, std::vector<engine::GameObject*>& out) {
  if (!object.activeInHierarchy()) return;
  if (auto* button = object.getComponent<engine::Button>(); button && button->isInteractable()) {
    out.push_back(&object);
  }
  for (const auto& child : object.children()) collectButtons(*child, out);
}

}  // namespace

HarnessGame::HarnessGame(const std::filesystem::path& saveFolder, std::uint64_t seed,
                         std::optional<engine::ShiftedClock::Setting> clock) {
  app::GameApp::Config config;
  config.dataDir = saveFolder;
  config.seed = seed;
  config.clock = clock;
  game_ = std::make_unique<app::GameApp>(std::move(config));
}

bool HarnessGame::start(const std::string& scene) {
  std::string error;
  if (game_->start(scene, error)) return true;
  std::cerr << "harness: " << error << '\n';
  return false;
}

void HarnessGame::play(std::mt19937_64& random) {
  auto* prefs = game_->world().service<engine::PreferenceStore>();
  const int completed = prefs ? prefs->getInt(GameConstants::levelNumber, 0) : 0;
  if (completed < kLastLevelOfThisBuild) {
    if (!start(LevelAndUpgradeManager::kMapScene)) return;
    app::CampaignRunner::Options options;
    // With a stored level number of 3 this runs levels 4 to 10; at 10 the branch is skipped and
    // one random job is replayed instead.
    options.firstLevel = completed + 1;
    options.lastLevel = kLastLevelOfThisBuild;
    app::CampaignRunner::playHeadless(*game_, options, {}, kMaxFrames);
    return;
  }
  const int level = std::uniform_int_distribution<int>(1, kLastLevelOfThisBuild)(random);
  const int job = std::uniform_int_distribution<int>(1, 3)(random);
  std::string error;
  if (app::KitchenLauncher::start(*game_, level, job, error) != app::KitchenLauncher::Outcome::Started) {
    std::cerr << "harness: " << error << '\n';
    return;
  }
  app::bot::BotRunner::playHeadless(*game_, level, job, {}, kMaxFrames);
}

void HarnessGame::shop(std::mt19937_64& random, int taps) {
  if (auto* prefs = game_->world().service<engine::PreferenceStore>()) {
    // Enough to buy with; each top-up is a write like any other.
    if (prefs->getInt(GameConstants::totalCoins, 0) < 20'000) {
      // Topped up once per call, before the taps: 19,999 coins become 69,999, while 20,000 stay as
      // they are.
      prefs->setInt(GameConstants::totalCoins, prefs->getInt(GameConstants::totalCoins, 0) + 50'000);
    }
    if (prefs->getInt(GameConstants::totalGems, 0) < 200) {
      prefs->setInt(GameConstants::totalGems, prefs->getInt(GameConstants::totalGems, 0) + 500);
    }
  }
  if (!start(LevelAndUpgradeManager::kMapScene)) return;
  // A turn that finds no button still counts towards `taps`, so the loop ends even on a scene
  // without buttons.
  for (int i = 0; i < taps && !game_->quitRequested(); ++i) {
    if (!tapAButton(random)) game_->advance(0.5);
  }
}

void HarnessGame::tapAnywhere(std::mt19937_64& random) {
  std::uniform_real_distribution<float> x(-540.0f, 540.0f);
  std::uniform_real_distribution<float> y(-960.0f, 960.0f);
  game_->tapAt({x(random), y(random)});
  const int frames = std::uniform_int_distribution<int>(0, 11)(random);
  for (int i = 0; i < frames; ++i) game_->frame(app::GameApp::kFrameSeconds);
}

bool HarnessGame::tapAButton(std::mt19937_64& random) {
  std::vector<engine::GameObject*> buttons;
  collectButtons(game_->world().sceneRoot(), buttons);
  // An empty list must leave here, since size() - 1 below would wrap around to the largest size_t.
  if (buttons.empty()) return false;
  engine::GameObject* target =
      buttons[std::uniform_int_distribution<std::size_t>(0, buttons.size() - 1)(random)];
  game_->tap(target->path());
  const int frames = std::uniform_int_distribution<int>(0, 29)(random);
  for (int i = 0; i < frames; ++i) game_->frame(app::GameApp::kFrameSeconds);
  return true;
}

}  // namespace harness
