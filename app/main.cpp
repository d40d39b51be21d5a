// panquette: the game in a window, or headless for scripts, screenshots and tests.
#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/DesktopLoop.h"
#include "app/GameApp.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "engine/base/Log.h"
#include "engine/render/FramePacer.h"
#include "engine/render/Frontend.h"
#include "engine/services/AppLifecycle.h"
#include "engine/services/TextResources.h"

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

}  // namespace

int main(int argc, char** argv) {
  const auto parsed = app::CommandLine::parse(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.ok()) return fail(2, parsed.error);
  const app::AppOptions& options = parsed.options;
  if (options.help) {
    std::cout << app::CommandLine::help();
    return 0;
  }
  if (options.level) {
    return fail(2, "--level/--job: no kitchen can be started yet; use --scene");
  }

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
  config.dataDir = options.dataDir;
  config.seed = options.seed;
  config.assets = assets;
  if (!options.headless) {
    engine::Frontend::Options window;
    window.software = options.software;
    // A screenshot is the design window's size whatever the screen.
    window.fitToDisplay = !options.screenshot;
    std::string error;
    frontend = engine::Frontend::open(window, assets, error);
    if (!frontend) return fail(1, error);
    // A screenshot run is for machines: it makes no sound.
    if (!options.screenshot) config.audio = engine::Frontend::openAudio(assets);
    config.openLink = engine::Frontend::linkBackend();
  }

  int code = 0;
  {
    app::GameApp game(std::move(config));
    std::string error;
    if (!game.start(options.scene, error)) {
      const std::string name = game.startSceneName(options.scene);
      std::error_code ec;
      const bool missing = !std::filesystem::is_regular_file(game.scenePath(name), ec);
      return fail(options.scene && missing ? 2 : 1, error);
    }
    if (script) {
      code = app::ScriptRunner::run(*script, game, std::cout, error);
      if (code != 0) std::cerr << "panquette: " << error << '\n';
    } else if (options.headless) {
      code = runHeadless(game, options.frames);
    } else {
      code = app::DesktopLoop::run(game, *frontend, {options.frames, options.screenshot}, error);
      if (code != 0) std::cerr << "panquette: " << error << '\n';
    }
  }
  // The game (and its sound) ends before the window.
  frontend.reset();
  return code;
}
