/*
 * Runs a parsed script's commands in order as calls on the game, stopping early when the game asks
 * to quit or a path names no object.
 */
#include "app/ScriptRunner.h"

#include "app/GameApp.h"
#include "engine/base/Log.h"
#include "engine/services/LogText.h"

namespace app {

int ScriptRunner::run(const Script& script, GameApp& game, std::ostream& out, std::string& error) {
  for (const ScriptCommand& command : script.commands()) {
    // Checked before each command, so a quit caused by one command keeps the next from running,
    // and the result is still 0.
    if (game.quitRequested()) {
      engine::logDebug(script.sourceName(), ":", command.line, ": the game has quit; the rest is skipped");
      return 0;
    }
    auto noObject = [&] {
      error = script.sourceName() + ":" + std::to_string(command.line) + ": no object at " +
              engine::logText(command.path);
      return 2;
    };
    switch (command.kind) {
      case ScriptCommand::Kind::Advance:
        game.advance(command.seconds);
        break;
      case ScriptCommand::Kind::Tap:
        if (!game.tap(command.path)) return noObject();
        break;
      case ScriptCommand::Kind::TapAt:
        game.tapAt(command.point);
        break;
      case ScriptCommand::Kind::Back:
        game.back();
        break;
      case ScriptCommand::Kind::Dump: {
        const auto state = game.dump(command.path);
        if (!state) return noObject();
        // An indent of -1 keeps the JSON on one line, and the replace handler swaps invalid UTF-8
        // for U+FFFD where the default would throw.
        out << state->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
        break;
      }
      case ScriptCommand::Kind::Prefs:
        out << game.prefs().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
        break;
    }
  }
  out.flush();
  return 0;
}

}  // namespace app
