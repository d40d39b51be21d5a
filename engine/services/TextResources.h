#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Text resources by name over a list of root folders (normally the game's assets/). A name is
// relative, with '/' between segments ("GameData", "scenes/Main Menu"); spaces are fine. Each root
// is searched in order for name, name.json and name.txt, first in the root and then in root/data.
// Names that could leave the roots (absolute, "..", backslashes, ':', NUL or other control
// characters, empty or "." segments) are refused with an error line.
class TextResources {
 public:
  // Over defaultAssetsRoot(). Empty roots are dropped.
  TextResources();
  explicit TextResources(std::vector<std::filesystem::path> roots);

  const std::vector<std::filesystem::path>& roots() const { return roots_; }

  // The file a name resolves to; nullopt if the name is refused (logged) or nothing matches
  // (silent, so callers may probe).
  std::optional<std::filesystem::path> locate(std::string_view name) const;

  // The resource's text; nullopt with an error line when refused, missing or unreadable.
  std::optional<std::string> load(std::string_view name) const;

  // The resource parsed as JSON (JsonText::parse: too deep a nesting is refused); a parse error
  // logs the name and the problem.
  std::optional<nlohmann::json> loadJson(std::string_view name) const;

  // Whether a name passes the refusal rules above.
  static bool safeName(std::string_view name);

  // $PANQUETTE_ASSETS if set; else an assets/ folder (one holding data/ or scenes/) next to the
  // executable, or in the current directory or one of its parents; else PANQUETTE_SOURCE_DIR
  // "/assets" when that macro is defined for this file's build. Empty (logged) if none is found.
  static std::filesystem::path defaultAssetsRoot();

 private:
  std::vector<std::filesystem::path> roots_;
};

}  // namespace engine
