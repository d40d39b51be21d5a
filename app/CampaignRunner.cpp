/*
 * Drives a campaign as a state machine stepped around each game frame. `beforeFrame` looks at
 * which scene is up and passes control to the kitchen, the level end or the map; `afterFrame`
 * feeds a job still in play. Tap times and the idle limit share one game clock, and each tap or
 * change of scene restarts the idle count. Every way of ending goes through `finish`, which fills
 * the summary, and from then on `beforeFrame` keeps returning true.
 */
#include "app/CampaignRunner.h"

#include <algorithm>

#include "app/GameApp.h"
#include "app/bot/ButtonLookup.h"
#include "app/bot/KitchenView.h"
#include "app/bot/TapAim.h"
#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/InputSystem.h"
#include "kitchen/Table.h"
#include "meta/Level.h"
#include "meta/LevelAndUpgradeManager.h"

namespace app {

using bot::BotRunner;
using bot::BotSummary;
using bot::ButtonLookup;
using bot::CampaignSummary;
using bot::KitchenView;
using bot::MapBot;
using bot::TapAim;

namespace {

// The least time between two taps outside a job, so a control has answered before the next tap.
constexpr double kScreenTapGap = 0.1;
// The level-end dialog counts its rewards up before its buttons come; a player reads it a moment.
constexpr double kLevelEndPause = 0.5;

}  // namespace

// The start times are taken here, so the reported durations include everything from construction
// on. `now()` reads `game_`, which the initializer list has already bound.
CampaignRunner::CampaignRunner(GameApp& game, Options options, JobListener onJob)
    : game_(game), options_(options), onJob_(std::move(onJob)), startWall_(std::chrono::steady_clock::now()) {
  summary_.firstLevel = options.firstLevel;
  summary_.lastLevel = options.lastLevel;
  summary_.seed = game.seed();
  startTime_ = now();
  lastProgress_ = startTime_;
  nextTapAt_ = startTime_;
}

CampaignRunner::~CampaignRunner() = default;

double CampaignRunner::now() const { return game_.world().time().unscaledTime(); }

// Read from the saved preferences each time, so it reflects what the game itself recorded rather
// than the runner's own count of wins. A missing store or key counts as 0.
int CampaignRunner::levelsCompleted() const {
  const auto* prefs = game_.world().service<engine::PreferenceStore>();
  return prefs ? prefs->getInt(GameConstants::levelNumber, 0) : 0;
}

void CampaignRunner::progressed() { lastProgress_ = now(); }

// Ends the run itself when the limit is passed, so callers can return its result directly. With
// the default 60 s and the last progress at 100.0, the run still waits at 160.0 and ends on the
// first look after that.
bool CampaignRunner::idleTooLong(const std::string& where) {
  if (now() - lastProgress_ <= options_.maxIdleSeconds) return false;
  finish("undecided", "nothing to tap " + where + " for " +
                          std::to_string(static_cast<int>(options_.maxIdleSeconds)) + " s");
  return true;
}

void CampaignRunner::tapAt(engine::Vec2 point) {
  game_.world().system<engine::InputSystem>()->tapAt(point);
  // The gap is the larger of the bot's delay and the minimum: a delay of 0 gives 0.1 s, a delay of
  // 0.7 gives 0.7 s.
  nextTapAt_ = now() + std::max(options_.bot.tapDelay, kScreenTapGap);
  progressed();
}

// False both when the control is not found and when no point on it can be tapped, so a caller can
// simply try the next control.
bool CampaignRunner::tapControl(const char* method) {
  engine::GameObject* control = ButtonLookup::find(game_.world(), method);
  const auto point = control ? TapAim::pointOn(game_.world(), *control) : std::nullopt;
  if (!point) return false;
  engine::logDebug("campaign: ", method, " at (", point->x, ", ", point->y, ")");
  tapAt(*point);
  return true;
}

bool CampaignRunner::beforeFrame() {
  if (finished_) return true;
  engine::World& world = game_.world();
  if (Table* table = KitchenView::findTable(world)) {
    // Forgetting the map here makes the next visit count as new, which restarts its frame count in
    // `mapStep`.
    map_.reset();
    return kitchenStep(*table);
  }
  if (LevelAndUpgradeManager* hub = MapBot::findHub(world)) {
    // Dropping the finished kitchen and its bot makes the next kitchen start a fresh job, even
    // when it is the same level again after a loss.
    kitchen_.reset();
    job_.reset();
    return mapStep(*hub);
  }
  return idleTooLong("between scenes");
}

void CampaignRunner::afterFrame() {
  if (job_ && !jobOver_) job_->afterFrame();
}

bool CampaignRunner::kitchenStep(Table& table) {
  if (kitchen_.get() != &table) {
    // A new kitchen: its job is the one the map put into the economy.
    kitchen_ = engine::Ref<Table>(&table);
    const GameEconomy* economy = GameEconomy::instance.get();
    const int level = economy ? economy->levelNumber : 0;
    // The economy counts jobs from 0 and the bot from 1, so a `subLevelNumber` of 0 is job 1.
    // Without an economy both numbers are 0.
    const int job = economy ? economy->subLevelNumber + 1 : 0;
    job_ = std::make_unique<BotRunner>(game_, level, job, options_.bot);
    jobOver_ = false;
    leaving_ = false;
    progressed();
  }
  if (!jobOver_) {
    if (!job_->beforeFrame()) return false;
    // Set before any call to `finish` below, which would otherwise stop this job and report it a
    // second time.
    jobOver_ = true;
    const BotSummary& line = job_->summary();
    ++summary_.jobsPlayed;
    jobWon_ = line.won();
    if (jobWon_) {
      ++summary_.jobsWon;
      // `lostLevel_` keeps its value, but the count restarts: lose, win, lose on one level leaves
      // it at 1, not 2. A loss on a different level also starts again at 1.
      lostInARow_ = 0;
    } else if (lostLevel_ == line.level) {
      ++lostInARow_;
    } else {
      lostLevel_ = line.level;
      lostInARow_ = 1;
    }
    if (onJob_) onJob_(line);
    progressed();
    nextTapAt_ = now() + kLevelEndPause;
    // Neither result is retried; the campaign ends at once and takes over the job's result.
    if (line.result == "unsupported kitchen" || line.result == "undecided") {
      finish(line.result, "level " + std::to_string(line.level) + " job " + std::to_string(line.job));
      return true;
    }
    if (!jobWon_ && lostInARow_ >= options_.triesPerLevel) {
      finish("lost", "level " + std::to_string(line.level) + " lost " + std::to_string(lostInARow_) +
                         " times in a row");
      return true;
    }
    return false;
  }
  return levelEndStep();
}

bool CampaignRunner::levelEndStep() {
  // The kitchen can still be found for some frames after Next or Home, so this keeps the button
  // from being tapped again while the scene changes.
  if (leaving_) return idleTooLong("while the kitchen leaves");
  if (now() < nextTapAt_) return false;
  // After a win: past the rate question to Next. After a loss: past the continue offer, then
  // Home, and the map offers the level again.
  if (jobWon_) {
    // At most one tap per call. Returning after it leaves the next control for a later frame, once
    // `nextTapAt_` has passed.
    if (tapControl("clickOnNotNow")) return false;
    if (tapControl("clickOnNext")) {
      leaving_ = true;
      return false;
    }
  } else {
    if (tapControl("clickOnNoButtonOdWarningDialogue")) return false;
    if (tapControl("clickOnHome")) {
      leaving_ = true;
      return false;
    }
  }
  return idleTooLong("on the level end");
}

bool CampaignRunner::mapStep(LevelAndUpgradeManager& hub) {
  if (map_.get() != &hub) {
    map_ = engine::Ref<LevelAndUpgradeManager>(&hub);
    mapFrames_ = 0;
    progressed();
  }
  // The map lays its levels out and counts the keys won in its first frame.
  if (++mapFrames_ < 2) return false;
  const int completed = levelsCompleted();
  if (!startChecked_) {
    startChecked_ = true;
    // Checked once per run. With 4 levels completed the next is 5, so only a campaign starting at
    // 5 goes on.
    if (completed + 1 != options_.firstLevel) {
      finish("wrong start", "the save's next level is " + std::to_string(completed + 1));
      return true;
    }
  }
  if (completed >= options_.lastLevel) {
    finish("complete");
    return true;
  }
  if (now() < nextTapAt_) return false;
  const MapBot::Decision d = mapBot_.next(game_.world());
  switch (d.outcome) {
    case MapBot::Outcome::Tap:
      engine::logDebug("campaign: map: ", d.what, " at (", d.point.x, ", ", d.point.y, ")");
      ++summary_.mapTaps;
      tapAt(d.point);
      return false;
    case MapBot::Outcome::NotInThisBuild:
      finish("not in this build", d.what);
      return true;
    case MapBot::Outcome::Blocked:
      finish("blocked", d.what);
      return true;
    case MapBot::Outcome::Wait:
      break;
  }
  return idleTooLong("on the map (" + d.what + ")");
}

void CampaignRunner::stop() {
  if (!finished_) finish("undecided");
}

// Game seconds and wall milliseconds are measured on separate clocks, since headless frames can
// run faster or slower than real time.
void CampaignRunner::finish(const std::string& result, const std::string& notice) {
  // A job cut short still has its line, as the kitchen bot alone would print it.
  if (job_ && !jobOver_) {
    job_->stop();
    jobOver_ = true;
    ++summary_.jobsPlayed;
    if (onJob_) onJob_(job_->summary());
  }
  finished_ = true;
  summary_.result = result;
  summary_.notice = notice;
  summary_.levelsCompleted = levelsCompleted();
  summary_.seconds = now() - startTime_;
  summary_.wallMilliseconds =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - startWall_).count();
  engine::logDebug("campaign ", options_.firstLevel, "-", options_.lastLevel, ": ", result,
                   notice.empty() ? std::string() : " (" + notice + ")");
}

CampaignSummary CampaignRunner::playHeadless(GameApp& game, Options options, JobListener onJob,
                                             std::optional<int> maxFrames) {
  CampaignRunner runner(game, options, std::move(onJob));
  // The frame limit is tested after `beforeFrame`, so a run that ends with the last allowed frame
  // keeps its own result instead of becoming "undecided". With a limit of 1 there are two looks
  // and one frame.
  for (int frame = 0; !runner.beforeFrame(); ++frame) {
    if ((maxFrames && frame >= *maxFrames) || game.quitRequested()) {
      runner.stop();
      break;
    }
    game.frame(GameApp::kFrameSeconds);
    runner.afterFrame();
  }
  return runner.summary();
}

}  // namespace app
