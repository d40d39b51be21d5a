// panquette: the game in a window, or headless for scripts, screenshots and tests.
#include <chrono>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/AppSession.h"
#include "app/CampaignRunner.h"
#include "app/CommandLine.h"
#include "app/DesktopLoop.h"
#include "app/GameApp.h"
#include "app/WindowSettings.h"
#include "app/bot/BotRunner.h"
#include "engine/base/Log.h"
#include "engine/render/Frontend.h"
#include "platform/LibnotifyDisplay.h"
#include "services/ads/SimulatedAdNetwork.h"

namespace {

// Plays `runner` (the bot's job or a campaign) at the window's pace; the window stays until it is
// closed. `done` says whether the runner has finished, `print` writes its line.
template <typename Runner, typename Done, typename Print>
int playInWindow(app::GameApp& game, engine::Frontend& frontend, const app::AppOptions& options,
                 std::chrono::steady_clock::time_point started, Runner& runner, Done done, Print print) {
  bool printed = false;
  app::DesktopLoop::Options loop{options.frames, options.screenshot, {}, {}, started};
  loop.beforeFrame = [&] {
    if (runner.beforeFrame() && !printed) {
      print(runner.summary());
      printed = true;
    }
  };
  loop.afterFrame = [&] { runner.afterFrame(); };
  std::string error;
  int code = app::DesktopLoop::run(game, frontend, loop, error);
  if (code != 0) std::cerr << "panquette: " << error << '\n';
  if (!printed) {
    runner.stop();
    print(runner.summary());
  }
  if (code == 0 && !done(runner.summary())) code = 3;
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  const auto started = std::chrono::steady_clock::now();
  const auto parsed = app::CommandLine::parse(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.ok()) {
    std::cerr << "panquette: " << parsed.error << '\n';
    return 2;
  }
  const app::AppOptions& options = parsed.options;
  if (options.help) {
    std::cout << app::CommandLine::help();
    return 0;
  }
  if (options.verbose) engine::Log::setVerbose(true);

  int code = 0;
  auto session = app::AppSession::prepare("panquette", options, code);
  if (!session) return code;
  if (options.botJobs()) return session->playBotJobs(options);
  app::GameApp::Config config = session->takeConfig();
  const auto& saveFolder = session->saveFolder();

  std::unique_ptr<engine::Frontend> frontend;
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
    frontend = engine::Frontend::open(window, config.assets, error);
    if (!frontend) return session->fail(1, error);
    // A screenshot run is for machines: it makes no sound.
    if (!options.screenshot) config.audio = engine::Frontend::openAudio(config.assets);
    config.openLink = engine::Frontend::linkBackend();
  }

  bool saveReadOnly = false;
  {
    app::GameApp game(std::move(config));
    saveReadOnly = game.saveReadOnly();
    // A player's window shows the game's reminders on the desktop; machines' runs only record them.
    if (frontend && !options.screenshot && !options.bot && !options.campaign && !saveReadOnly) {
      useDesktopNotifications(game.world());
    }
    // A player's window sees the simulated network's adverts; machines' runs get none unless its
    // settings file asks for them.
    SimulatedAdNetwork::fillWhenUnscripted =
        frontend && !options.screenshot && !options.bot && !options.campaign;
    if (const int failed = session->startGame(game, options); failed != 0) return failed;
    if (options.headless) {
      code = session->runHeadless(game, options);
    } else if (options.campaign) {
      app::CampaignRunner runner(game, app::AppSession::campaignOptions(options),
                                 app::AppSession::printSummary);
      code = playInWindow(
          game, *frontend, options, started, runner, [](const auto& summary) { return summary.ok(); },
          app::AppSession::printCampaign);
    } else if (options.bot) {
      app::bot::BotRunner runner(game, *options.level, *options.job, app::AppSession::botOptions(options));
      code = playInWindow(
          game, *frontend, options, started, runner, [](const auto& summary) { return summary.won(); },
          app::AppSession::printSummary);
    } else {
      std::string error;
      code = app::DesktopLoop::run(game, *frontend, {options.frames, options.screenshot, {}, {}, started},
                                   error);
      if (code != 0) session->fail(code, error);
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
