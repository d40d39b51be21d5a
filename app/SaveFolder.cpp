/*
 * Settles on one save folder from the flag and the environment, then makes sure it can be used.
 * The first source that is set decides alone: when its folder turns out unusable, the choice
 * carries an error and later sources are not tried.
 */
#include "app/SaveFolder.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/services/LogText.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// Treats an empty variable as unset, so the next source gets its turn.
std::optional<fs::path> env(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return fs::path(value);
}

// Why the folder cannot hold a save, or empty when it can. A folder that can be read but not
// written is usable: the save opens read-only.
std::string problemWith(const fs::path& folder) {
  std::error_code ec;
  const auto status = fs::status(folder, ec);
  if (fs::exists(status)) {
    if (!fs::is_directory(status)) return "it is a file, not a folder";
  } else {
    // Missing parent folders are made too. The check after it catches the case where no error was
    // reported and there is still no folder.
    fs::create_directories(folder, ec);
    if (ec) return "it cannot be created (" + ec.message() + ")";
    if (!fs::is_directory(folder, ec)) return "it cannot be created";
  }
  // A folder needs the execute right as well, or the files in it cannot be reached. The write
  // right is left out on purpose of the read-only case.
  if (::access(folder.c_str(), R_OK | X_OK) != 0) return "it cannot be read";
  return {};
}

}  // namespace

SaveFolder::Choice SaveFolder::choose(const std::optional<fs::path>& flag) {
  Choice choice;
  std::string source;
  if (flag && !flag->empty()) {
    choice.folder = *flag;
    choice.named = true;
    source = "--data-dir";
  } else if (auto dir = env("PANQUETTE_DATA_DIR")) {
    choice.folder = *dir;
    choice.named = true;
    // Kept for the messages, so that a bad folder can be traced to the setting it came from. A
    // relative XDG_DATA_HOME is skipped and HOME is used instead.
    source = "PANQUETTE_DATA_DIR";
  } else if (auto xdg = env("XDG_DATA_HOME"); xdg && xdg->is_absolute()) {
    choice.folder = *xdg / "panquette";
    source = "XDG_DATA_HOME";
  } else if (auto home = env("HOME")) {
    choice.folder = *home / ".local" / "share" / "panquette";
    source = "HOME";
  } else {
    choice.error = "no save folder: HOME is not set; give one with --data-dir or PANQUETTE_DATA_DIR";
    return choice;
  }

  std::error_code ec;
  // Resolved before the folder is checked or created, so messages show the full path and a later
  // change of the current directory does not move the save.
  if (const fs::path absolute = fs::absolute(choice.folder, ec); !ec)
    choice.folder = absolute.lexically_normal();
  if (const std::string problem = problemWith(choice.folder); !problem.empty()) {
    choice.error = "cannot use the save folder '" + engine::logText(choice.folder.string(), 200) +
                   "' (from " + source + "): " + problem +
                   "; the game does not start rather than play on another save";
    return choice;
  }
  engine::logDebug("save folder ", choice.folder.string(), " (from ", source, ")");
  return choice;
}

}  // namespace app
