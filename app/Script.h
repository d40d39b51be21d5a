#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace app {

// One line of a headless script.
struct ScriptCommand {
  enum class Kind {
    Advance,  // advance SECONDS: run round(SECONDS * 60) frames of 1/60 s
    Tap,      // tap PATH: tap the object at PATH, then run one frame
    TapAt,    // tap X Y: tap the design point (X, Y) as a click would, then run one frame
    Back,     // back: press the back key, then run one frame
    Dump,     // dump PATH: print the object's state as one JSON line
    Prefs,    // prefs: print every preference as one JSON line
  };

  Kind kind = Kind::Back;
  int line = 0;  // 1-based line in the script
  double seconds = 0.0;
  std::string path;
  engine::Vec2 point;
};

// A headless script: one command a line; blank lines and lines starting with '#' are skipped.
// The whole script is checked before anything runs, so a bad line changes nothing.
class Script {
 public:
  // The longest single advance, so a typo cannot run for days.
  static constexpr double kMaxAdvanceSeconds = 86400.0;

  // Nullopt, with `error` naming the source and the line ("run.txt:3: ..."), for a bad line.
  static std::optional<Script> parse(std::string_view text, const std::string& sourceName,
                                     std::string& error);
  static std::optional<Script> load(const std::filesystem::path& file, std::string& error);

  const std::vector<ScriptCommand>& commands() const { return commands_; }
  const std::string& sourceName() const { return sourceName_; }

 private:
  std::vector<ScriptCommand> commands_;
  std::string sourceName_;
};

}  // namespace app
