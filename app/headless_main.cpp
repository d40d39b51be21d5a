// panquette-headless: the game without a window, sound or SDL, for the bot, scripts, tests and
// servers. The flags are panquette's; it runs as `panquette --headless` does.
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/AppSession.h"
#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "data/LevelTableCache.h"
#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/scene/SceneFileCache.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // The flags that need a window are refused by name rather than as clashes with --headless.
  for (const char* windowFlag : {"--screenshot", "--fullscreen", "--software"}) {
    const auto given = std::find_if(args.begin(), args.end(), [&](const std::string& arg) {
      return arg == windowFlag || arg.rfind(std::string(windowFlag) + "=", 0) == 0;
    });
    if (given != args.end()) {
      std::cerr << "panquette-headless: " << windowFlag
                << " needs a window; this program has none (run panquette, the desktop program)\n";
      return 2;
    }
  }
  if (std::find(args.begin(), args.end(), "--headless") == args.end())
    args.insert(args.begin(), "--headless");

  const auto parsed = app::CommandLine::parse(args);
  if (!parsed.ok()) {
    std::cerr << "panquette-headless: " << parsed.error << '\n';
    return 2;
  }
  const app::AppOptions& options = parsed.options;
  if (options.help) {
    std::cout << app::CommandLine::help();
    return 0;
  }
  if (options.verbose) engine::Log::setVerbose(true);

  int code = 0;
  auto session = app::AppSession::prepare("panquette-headless", options, code);
  if (!session) return code;
  if (options.botJobs()) return session->playBotJobs(options);
  app::GameApp::Config config = session->takeConfig();
  // The level table's parse and the scene files read outlive the game and are left to the
  // process's end: taking them apart node by node costs a start-and-quit run about a fifth of its
  // time, and frees nothing anyone needs. Everything else (the game, its save, the session's
  // folders) ends as usual, but for the memory of the game's objects (below).
  const LevelTableCache levelTables = config.levelTables;
  if (!config.sceneCache) config.sceneCache = app::GameApp::sceneFiles();
  const std::shared_ptr<engine::SceneFileCache> sceneFiles = config.sceneCache;
  // As the world ends, its objects' onDisable and onDestroy run as always and every handle to them
  // reads empty; only their memory is left here rather than freed piece by piece.
  const auto leftObjects = std::make_shared<engine::World::LeftObjects>();
  {
    app::GameApp game(std::move(config));
    game.world().leaveObjectsAtEnd(leftObjects);
    code = session->startGame(game, options);
    if (code == 0) code = session->runHeadless(game, options);
  }
  session.reset();
  std::exit(code);
}
