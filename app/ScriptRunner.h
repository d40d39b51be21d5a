#pragma once

#include <ostream>
#include <string>

#include "app/Script.h"

namespace app {

class GameApp;

// Plays a script against a started game: dumps and prefs go to `out`, one JSON line each.
class ScriptRunner {
 public:
  // 0 when every line ran; 2, with `error` naming the line, when one cannot (a path that names no
  // object). A quit asked for by the game ends the script early, successfully.
  static int run(const Script& script, GameApp& game, std::ostream& out, std::string& error);
};

}  // namespace app
