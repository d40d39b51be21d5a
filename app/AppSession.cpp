/*
 * Turns parsed options into a running game and the process's exit code. `prepare` loads the
 * script, settles the save folder and fills the configuration; the caller then builds a GameApp
 * from `takeConfig` and passes it to `startGame` and `runHeadless`, or calls `playBotJobs`, which
 * builds one game per job itself. Apart from a script's own code, 0 means done, 1 that the game
 * could not run, 2 that what was asked for cannot be used, and 3 that the bot or campaign fell
 * short. `playBotJobs` reads the stored configuration, so it has to run before `takeConfig` moves
 * it out.
 */
#include "app/AppSession.h"

#include <csignal>
#include <cstdint>
#include <iostream>
#include <system_error>
#include <utility>

#include "app/KitchenLauncher.h"
#include "app/SaveFolder.h"
#include "app/ScriptRunner.h"
#include "engine/scene/SceneFileCache.h"
#include "engine/services/AppLifecycle.h"
#include "engine/services/FramePacer.h"
#include "engine/services/TextResources.h"
#include "meta/LevelAndUpgradeManager.h"

namespace app {
namespace {

// Set by SIGINT or SIGTERM; the headless loop turns it into the app's quit.
volatile std::sig_atomic_t interrupted = 0;

// A signal handler may do little more than write a volatile sig_atomic_t, so the engine calls are
// left to the loop in `runFrames`.
void onSignal(int) { interrupted = 1; }

// Headless without a script: N fixed frames as fast as they go, or real time until interrupted.
int runFrames(GameApp& game, const std::optional<int>& frames) {
  if (frames) {
    for (int i = 0; i < *frames && !game.quitRequested(); ++i) game.frame(GameApp::kFrameSeconds);
    return 0;
  }
  std::signal(SIGINT, onSignal);
  std::signal(SIGTERM, onSignal);
  engine::FramePacer pacer;
  while (!game.quitRequested()) {
    // Read at the top of each turn, so a signal that arrives during a frame ends the loop without
    // starting another one. The exit code is still 0.
    if (interrupted) {
      if (auto* lifecycle = game.world().service<engine::AppLifecycle>()) lifecycle->requestQuit();
      break;
    }
    pacer.waitForNextFrame();
    game.frame(GameApp::kFrameSeconds);
  }
  return 0;
}

}  // namespace

std::optional<AppSession> AppSession::prepare(std::string program, const AppOptions& options, int& exitCode) {
  AppSession session(std::move(program));
  exitCode = 0;
  if (options.script) {
    std::string error;
    session.script_ = Script::load(*options.script, error);
    if (!session.script_) {
      exitCode = session.fail(2, error);
      return std::nullopt;
    }
  }
  // Any save folder but the bot's own is checked before anything starts: a bad one stops the
  // game, it never falls back to another.
  if (options.bot && !options.dataDir) {
    std::string error;
    // The session owns this folder while the configuration holds only its path, so a game playing
    // on it must be gone before the session is.
    session.throwawaySave_ = TemporaryFolder::create("panquette-bot-", error);
    if (!session.throwawaySave_) {
      exitCode = session.fail(1, "no save for the bot: " + error);
      return std::nullopt;
    }
    session.config_.dataDir = session.throwawaySave_->path();
    session.config_.throwawaySave = true;
  } else {
    const auto choice = SaveFolder::choose(options.dataDir);
    if (!choice.ok()) {
      exitCode = session.fail(choice.named ? 2 : 1, choice.error);
      return std::nullopt;
    }
    session.config_.dataDir = choice.folder;
  }
  // A copy, because `takeConfig` moves `config_` away and both `saveFolder()` and `playBotJobs`
  // need the path on its own.
  session.saveFolder_ = *session.config_.dataDir;
  session.config_.seed = options.seed;
  session.config_.clock = options.clock;
  session.config_.assets = engine::TextResources::defaultAssetsRoot();
  return session;
}

GameApp::Config AppSession::takeConfig() { return std::move(config_); }

int AppSession::startGame(GameApp& game, const AppOptions& options) const {
  std::string error;
  std::optional<std::string> scene = options.scene;
  // A campaign is played from the level map, as a player plays after the menus.
  if (options.campaign) scene = LevelAndUpgradeManager::kMapScene;
  // `firstScene` may give nothing, and then the kitchen start below takes over with its default
  // level and job. A given level skips this, so `--level 5` goes straight to a kitchen.
  if (!scene && !options.level) scene = game.firstScene();
  if (scene) {
    if (game.start(*scene, error)) return 0;
    std::error_code ec;
    // Looked up only after the start failed, to pick the exit code: 2 when the scene came from the
    // options and has no file, 1 when the file is there but would not start. The error_code
    // overload keeps a file system error from throwing; it counts as missing.
    const bool missing = !std::filesystem::is_regular_file(game.scenePath(*scene), ec);
    return fail(options.scene && missing ? 2 : 1, error);
  }
  const int level = options.level.value_or(KitchenLauncher::kFirstLevel);
  const int job = options.job.value_or(KitchenLauncher::kFirstJob);
  switch (KitchenLauncher::start(game, level, job, error)) {
    case KitchenLauncher::Outcome::Started:
      return 0;
    case KitchenLauncher::Outcome::NotInThisBuild:
      // `options.level` is also set when only `--job` or `--bot` was given, since
      // `CommandLine::parse` fills in the other values, so those runs return 2 here as well.
      return fail(options.level ? 2 : 1, error);
    case KitchenLauncher::Outcome::Failed:
      break;
  }
  return fail(1, error);
}

int AppSession::runHeadless(GameApp& game, const AppOptions& options) const {
  // The campaign has to be tested before the bot. It runs with `--bot` too, but parsing leaves
  // level and job unset for it, and the bot branch below dereferences both.
  if (options.campaign) {
    const auto summary =
        CampaignRunner::playHeadless(game, campaignOptions(options), printSummary, options.frames);
    printCampaign(summary);
    return summary.ok() ? 0 : 3;
  }
  if (options.bot) {
    const auto summary =
        bot::BotRunner::playHeadless(game, *options.level, *options.job, botOptions(options), options.frames);
    printSummary(summary);
    return summary.won() ? 0 : 3;
  }
  if (script_) {
    std::string error;
    const int code = ScriptRunner::run(*script_, game, std::cout, error);
    if (code != 0) fail(code, error);
    return code;
  }
  return runFrames(game, options.frames);
}

int AppSession::playBotJobs(const AppOptions& options) const {
  const auto scenes = GameApp::sceneFiles();
  const LevelTableCache levelTables;
  const TutorialStepCache tutorialSteps;
  // Without a range the last value equals the first, so each loop below runs once. Level and job
  // are dereferenced unchecked; parsing sets both whenever `--bot` is given without a campaign.
  const int lastLevel = options.lastLevel.value_or(*options.level);
  const int lastJob = options.lastJob.value_or(*options.job);
  int startFailure = 0;
  bool lost = false;
  // Without --seed every job draws a seed of its own, as a process of its own would.
  const std::uint64_t firstSeed = options.seed.value_or(0);
  const std::uint64_t lastSeed = options.lastSeed.value_or(firstSeed);
  // The end test sits at the bottom of the loop because the last seed may be 2^64-1, where a
  // condition `s <= lastSeed` would hold for every value and never stop. Seeds 3-5 play 3, 4 and
  // 5. Without a seed, first and last are both 0, which gives a single pass.
  for (std::uint64_t s = firstSeed;; ++s) {
    const std::optional<std::uint64_t> seed = options.seed ? std::optional(s) : std::nullopt;
    for (int level = *options.level; level <= lastLevel; ++level) {
      for (int job = *options.job; job <= lastJob; ++job) {
        // Built anew for each job because the game takes it by move. Only the assets and clock
        // come from the prepared configuration; the seed changes with the outer loop.
        GameApp::Config config;
        config.assets = config_.assets;
        config.clock = config_.clock;
        config.seed = seed;
        config.sceneCache = scenes;
        config.levelTables = levelTables;
        config.tutorialSteps = tutorialSteps;
        // A throwaway save keeps nothing in its folder, so every job starts on a fresh one.
        config.dataDir = saveFolder_;
        config.throwawaySave = config_.throwawaySave;
        GameApp game(std::move(config));
        std::string error;
        const auto outcome = KitchenLauncher::start(game, level, job, error);
        if (outcome != KitchenLauncher::Outcome::Started) {
          // The line the job would have had as a process of its own that could not start.
          const int code = fail(outcome == KitchenLauncher::Outcome::NotInThisBuild ? 2 : 1, error);
          // The first failure's code is kept and outranks lost jobs at the end: if level 2 ends
          // with 2, level 3 with 1 and another job is lost, the process returns 2.
          if (startFailure == 0) startFailure = code;
          std::cout << nlohmann::ordered_json{{"level", level},
                                              {"job", job},
                                              {"result", "exit " + std::to_string(code)},
                                              {"bot_delay", options.botDelay.value_or(0.0)},
                                              {"seed", game.seed()}}
                           .dump()
                    << std::endl;
          continue;
        }
        const auto summary =
            bot::BotRunner::playHeadless(game, level, job, botOptions(options), options.frames);
        printSummary(summary);
        lost = lost || !summary.won();
      }
    }
    if (s == lastSeed) break;
  }
  if (startFailure != 0) return startFailure;
  return lost ? 3 : 0;
}

bot::BotRunner::Options AppSession::botOptions(const AppOptions& options) {
  bot::BotRunner::Options bot;
  bot.tapDelay = options.botDelay.value_or(0.0);
  return bot;
}

// Without a campaign in the options the runner's own defaults stand, levels 1 to 1. The tap delay
// is passed on either way.
CampaignRunner::Options AppSession::campaignOptions(const AppOptions& options) {
  CampaignRunner::Options campaign;
  if (options.campaign) {
    campaign.firstLevel = options.campaign->first;
    campaign.lastLevel = options.campaign->second;
  }
  campaign.bot = botOptions(options);
  return campaign;
}

void AppSession::printSummary(const bot::BotSummary& summary) {
  // `dump()` without an indent puts the whole object on one line, and `endl` flushes it, so a
  // reader on a pipe sees each job as it ends.
  std::cout << summary.toJson().dump() << std::endl;
}

void AppSession::printCampaign(const bot::CampaignSummary& summary) {
  std::cout << summary.toJson().dump() << std::endl;
}

// Handing the code back lets callers report and return in one statement.
int AppSession::fail(int code, const std::string& message) const {
  std::cerr << program_ << ": " << message << '\n';
  return code;
}

}  // namespace app
