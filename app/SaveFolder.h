#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace app {

// Where the player's save lives: the --data-dir flag, else $PANQUETTE_DATA_DIR, else the user's
// data folder ($XDG_DATA_HOME/panquette when XDG_DATA_HOME is absolute, else
// ~/.local/share/panquette). The first of these that is set is the save folder. One that cannot
// be used is an error, never a reason to play on another save: that other save would be the
// player's real one, or a stranger to them.
class SaveFolder {
 public:
  struct Choice {
    std::filesystem::path folder;  // absolute; it exists
    std::string error;             // set when the chosen folder cannot be used
    // The player named the folder (flag or environment); a bad one is a bad argument.
    bool named = false;
    bool ok() const { return error.empty(); }
  };

  // Picks the folder and makes it when it is missing. Empty values count as unset.
  static Choice choose(const std::optional<std::filesystem::path>& flag);
};

}  // namespace app
