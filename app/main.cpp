// panquette: the game in a window, or headless for scripts, screenshots and tests.
#include <csignal>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "app/CampaignRunner.h"
#include "app/CommandLine.h"
#include "app/DesktopLoop.h"
#include "app/GameApp.h"
#include "app/KitchenLauncher.h"
#include "app/SaveFolder.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "app/TemporaryFolder.h"
#include "app/WindowSettings.h"
#include "app/bot/BotRunner.h"
#include "engine/base/Log.h"
#include "engine/render/FramePacer.h"
#include "engine/render/Frontend.h"
#include "engine/services/AppLifecycle.h"
#include "engine/services/TextResources.h"
#include "meta/LevelAndUpgradeManager.h"

namespace {

// Set by SIGINT or SIGTERM; the headless loop turns it into the app's quit.
volatile std::sig_atomic_t interrupted = 0;

void onSignal(int) { interrupted = 1; }

int fail(int code, const std::string& message) {
  std::cerr << "panquette: " << message << '\n';
  return code;
}

// Headless without a script: N fixed frames as fast as they go, or real time until interrupted.
int runHeadless(app::GameApp& game, const std::optional<int>& frames) {
  if (frames) {
    for (int i = 0; i < *frames && !game.quitRequested(); ++i) game.frame(app::GameApp::kFrameSeconds);
    return 0;
  }
  std::signal(SIGINT, onSignal);
  std::signal(SIGTERM, onSignal);
  engine::FramePacer pacer;
  while (!game.quitRequested()) {
    if (interrupted) {
      if (auto* lifecycle = game.world().service<engine::AppLifecycle>()) lifecycle->requestQuit();
      break;
    }
    pacer.waitForNextFrame();
    game.frame(app::GameApp::kFrameSeconds);
  }
  return 0;
}

void printSummary(const app::bot::BotSummary& summary) { std::cout << summary.toJson().dump() << std::endl; }
void printCampaign(const app::bot::CampaignSummary& summary) {
  std::cout << summary.toJson().dump() << std::endl;
}

// Starts what the flags ask for: a scene by name, a job in its kitchen, the level map for a
// campaign, or the game itself (GameApp::firstScene; the first job of the first level in a build
// without one). The process's exit code when it cannot, else 0.
int startGame(app::GameApp& game, const app::AppOptions& options) {
  std::string error;
  std::optional<std::string> scene = options.scene;
  // A campaign is played from the level map, as a player plays after the menus.
  if (options.campaign) scene = LevelAndUpgradeManager::kMapScene;
  if (!scene && !options.level) scene = game.firstScene();
  if (scene) {
    if (game.start(*scene, error)) return 0;
    std::error_code ec;
    const bool missing = !std::filesystem::is_regular_file(game.scenePath(*scene), ec);
    return fail(options.scene && missing ? 2 : 1, error);
  }
  const int level = options.level.value_or(app::KitchenLauncher::kFirstLevel);
  const int job = options.job.value_or(app::KitchenLauncher::kFirstJob);
  switch (app::KitchenLauncher::start(game, level, job, error)) {
    case app::KitchenLauncher::Outcome::Started:
      return 0;
    case app::KitchenLauncher::Outcome::NotInThisBuild:
      return fail(options.level ? 2 : 1, error);
    case app::KitchenLauncher::Outcome::Failed:
      break;
  }
  return fail(1, error);
}

}  // namespace

int main(int argc, char** argv) {
  const auto parsed = app::CommandLine::parse(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.ok()) return fail(2, parsed.error);
  const app::AppOptions& options = parsed.options;
  if (options.help) {
    std::cout << app::CommandLine::help();
    return 0;
  }
  if (options.verbose) engine::Log::setVerbose(true);

  // A bad script is refused before anything starts.
  std::optional<app::Script> script;
  if (options.script) {
    std::string error;
    script = app::Script::load(*options.script, error);
    if (!script) return fail(2, error);
  }

  const auto assets = engine::TextResources::defaultAssetsRoot();
  std::unique_ptr<engine::Frontend> frontend;
  app::GameApp::Config config;
  // The bot plays on a fresh save of its own unless it is given one. Any other save folder is
  // checked before anything starts: a bad one stops the game, it never falls back to another.
  std::optional<app::TemporaryFolder> throwawaySave;
  if (options.bot && !options.dataDir) {
    std::string error;
    throwawaySave = app::TemporaryFolder::create("panquette-bot-", error);
    if (!throwawaySave) return fail(1, "no save for the bot: " + error);
    config.dataDir = throwawaySave->path();
  } else {
    const auto choice = app::SaveFolder::choose(options.dataDir);
    if (!choice.ok()) return fail(choice.named ? 2 : 1, choice.error);
    config.dataDir = choice.folder;
  }
  const std::filesystem::path saveFolder = *config.dataDir;
  config.seed = options.seed;
  config.assets = assets;
  // A screenshot is the design window's size whatever the screen and whatever was remembered.
  std::optional<app::WindowSettings::Size> rememberedSize;
  if (!options.headless) {
    engine::Frontend::Options window;
    window.software = options.software;
    window.fitToDisplay = !options.screenshot;
    window.fullscreen = options.fullscreen;
    if (!options.screenshot) rememberedSize = app::WindowSettings::load(saveFolder);
    if (rememberedSize) {
      window.width = rememberedSize->width;
      window.height = rememberedSize->height;
    }
    std::string error;
    frontend = engine::Frontend::open(window, assets, error);
    if (!frontend) return fail(1, error);
    // A screenshot run is for machines: it makes no sound.
    if (!options.screenshot) config.audio = engine::Frontend::openAudio(assets);
    config.openLink = engine::Frontend::linkBackend();
  }

  int code = 0;
  bool saveReadOnly = false;
  {
    app::GameApp game(std::move(config));
    saveReadOnly = game.saveReadOnly();
    if (const int failed = startGame(game, options); failed != 0) return failed;
    std::string error;
    app::bot::BotRunner::Options botOptions;
    botOptions.tapDelay = options.botDelay.value_or(0.0);
    app::CampaignRunner::Options campaign;
    if (options.campaign) {
      campaign.firstLevel = options.campaign->first;
      campaign.lastLevel = options.campaign->second;
      campaign.bot = botOptions;
    }
    if (options.campaign && options.headless) {
      const auto summary = app::CampaignRunner::playHeadless(game, campaign, printSummary, options.frames);
      printCampaign(summary);
      code = summary.ok() ? 0 : 3;
    } else if (options.campaign) {
      // In a window the campaign plays at the window's pace, and the window stays until closed.
      app::CampaignRunner runner(game, campaign, printSummary);
      bool printed = false;
      app::DesktopLoop::Options loop{options.frames, options.screenshot, {}, {}};
      loop.beforeFrame = [&] {
        if (runner.beforeFrame() && !printed) {
          printCampaign(runner.summary());
          printed = true;
        }
      };
      loop.afterFrame = [&] { runner.afterFrame(); };
      code = app::DesktopLoop::run(game, *frontend, loop, error);
      if (code != 0) std::cerr << "panquette: " << error << '\n';
      if (!printed) {
        runner.stop();
        printCampaign(runner.summary());
      }
      if (code == 0 && !runner.summary().ok()) code = 3;
    } else if (options.bot && options.headless) {
      const auto summary =
          app::bot::BotRunner::playHeadless(game, *options.level, *options.job, botOptions, options.frames);
      printSummary(summary);
      code = summary.won() ? 0 : 3;
    } else if (options.bot) {
      // In a window the bot plays at the window's pace, and the window stays until it is closed.
      app::bot::BotRunner runner(game, *options.level, *options.job, botOptions);
      bool printed = false;
      app::DesktopLoop::Options loop{options.frames, options.screenshot, {}, {}};
      loop.beforeFrame = [&] {
        if (runner.beforeFrame() && !printed) {
          printSummary(runner.summary());
          printed = true;
        }
      };
      loop.afterFrame = [&] { runner.afterFrame(); };
      code = app::DesktopLoop::run(game, *frontend, loop, error);
      if (code != 0) std::cerr << "panquette: " << error << '\n';
      if (!printed) {
        runner.stop();
        printSummary(runner.summary());
      }
      if (code == 0 && !runner.summary().won()) code = 3;
    } else if (script) {
      code = app::ScriptRunner::run(*script, game, std::cout, error);
      if (code != 0) std::cerr << "panquette: " << error << '\n';
    } else if (options.headless) {
      code = runHeadless(game, options.frames);
    } else {
      code = app::DesktopLoop::run(game, *frontend, {options.frames, options.screenshot, {}, {}}, error);
      if (code != 0) std::cerr << "panquette: " << error << '\n';
    }
  }
  if (frontend && !options.screenshot && !saveReadOnly) {
    const engine::Vec2 size = frontend->windowedSize();
    const app::WindowSettings::Size now{static_cast<int>(size.x), static_cast<int>(size.y)};
    if (now.width > 0 && now.height > 0 && now != rememberedSize) app::WindowSettings::save(saveFolder, now);
  }
  // The game (and its sound) ends before the window.
  frontend.reset();
  return code;
}
