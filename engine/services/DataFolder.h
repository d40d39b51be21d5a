#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// The user's data folder (preferences, caches). resolve() picks it; an instance hands out paths
// of plain files inside it.
class DataFolder {
 public:
  explicit DataFolder(std::filesystem::path root) : root_(std::move(root)) {}

  // The first candidate that is or can be made a directory, in this order: the command-line flag,
  // $PANQUETTE_DATA_DIR, $XDG_DATA_HOME/panquette (only an absolute XDG_DATA_HOME counts, as the
  // XDG spec says), $HOME/.local/share/panquette, then <temp>/panquette. Empty values are unset.
  // A candidate that cannot be created logs an error and the next one is tried. The result is
  // absolute and exists (unless every candidate failed, which is logged).
  static std::filesystem::path resolve(const std::optional<std::filesystem::path>& flag);

  const std::filesystem::path& root() const { return root_; }

  // root/name for a plain file name; nullopt (with an error line) for an empty name, ".", a name
  // containing "..", a path separator, a NUL or another control character.
  std::optional<std::filesystem::path> file(std::string_view name) const;

 private:
  std::filesystem::path root_;
};

}  // namespace engine
