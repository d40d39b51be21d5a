#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/bot/BotRunner.h"
#include "app/bot/CampaignSummary.h"
#include "app/bot/MapBot.h"
#include "engine/core/Ref.h"

class LevelAndUpgradeManager;
class Table;

namespace app {

class GameApp;

// Plays a range of levels from the level map as a player does: the map bot taps its way to the
// next level's kitchen, the kitchen bot plays the job there, and at the level end the runner taps
// Next (after a win) or Home (after a loss) and the map takes over again, until every level of
// the range is completed or the map stops the way. Every tap goes through the engine's tap queue
// at a point the hit test confirms. A finished job is handed to `onJob` at once (its line).
class CampaignRunner {
 public:
  struct Options {
    int firstLevel = 1;
    int lastLevel = 1;
    bot::BotRunner::Options bot;
    int triesPerLevel = 3;         // a level lost this often in a row ends the run
    double maxIdleSeconds = 60.0;  // seconds of the game's clock with nothing to tap outside a job
  };
  using JobListener = std::function<void(const bot::BotSummary&)>;

  CampaignRunner(GameApp& game, Options options, JobListener onJob = {});
  ~CampaignRunner();

  // Looks at the screen and queues a tap when one is due. True once the run is over.
  bool beforeFrame();
  void afterFrame();
  // Ends the run where it stands ("undecided" unless it was already over).
  void stop();
  bool finished() const { return finished_; }
  const bot::CampaignSummary& summary() const { return summary_; }

  // Runs fixed 1/60 s frames until the run is over, `maxFrames` ran or the game quit.
  static bot::CampaignSummary playHeadless(GameApp& game, Options options, JobListener onJob = {},
                                           std::optional<int> maxFrames = std::nullopt);

 private:
  bool kitchenStep(Table& table);
  bool levelEndStep();
  bool mapStep(LevelAndUpgradeManager& hub);
  bool tapControl(const char* method);
  void tapAt(engine::Vec2 point);
  void progressed();
  bool idleTooLong(const std::string& where);
  int levelsCompleted() const;
  double now() const;
  void finish(const std::string& result, const std::string& notice = {});

  GameApp& game_;
  Options options_;
  JobListener onJob_;
  bot::CampaignSummary summary_;
  bool finished_ = false;
  bot::MapBot mapBot_;
  std::chrono::steady_clock::time_point startWall_;
  double startTime_ = 0.0;
  double lastProgress_ = 0.0;
  double nextTapAt_ = 0.0;

  // The kitchen being played and its job; the job's bot until its line is out.
  engine::Ref<Table> kitchen_;
  std::unique_ptr<bot::BotRunner> job_;
  bool jobOver_ = false;
  bool jobWon_ = false;
  bool leaving_ = false;  // Next or Home was tapped; the map is on its way
  int lostInARow_ = 0;
  int lostLevel_ = 0;

  engine::Ref<LevelAndUpgradeManager> map_;
  int mapFrames_ = 0;  // frames since this map visit began
  bool startChecked_ = false;
};

}  // namespace app
