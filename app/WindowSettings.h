#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace app {

// The window's size between runs, kept in window.json in the save's folder (beside the save, but
// not in it: it belongs to this machine's screen, not to the player's progress). A missing file
// means the default size; a damaged one (not JSON, a size that is not a whole number or is out of
// range) is ignored with a warning and replaced at the next save.
class WindowSettings {
 public:
  static constexpr const char* kFileName = "window.json";
  // The window's own minimum, and a side no screen has.
  static constexpr int kMinWidth = 135;
  static constexpr int kMinHeight = 240;
  static constexpr int kMaxSide = 16384;

  struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
  };

  static std::optional<Size> load(const std::filesystem::path& folder);
  // Reads a window file's text; nullopt when it is damaged.
  static std::optional<Size> parse(const std::string& text);
  // Writes a new file and renames it over the old one, so a crash never leaves half a file. False,
  // with a warning, when it cannot be written (a read-only save folder, say).
  static bool save(const std::filesystem::path& folder, Size size);
};

}  // namespace app
