#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Reading JSON that comes from a file or a resource, which may be damaged or hostile. The text's
// bracket nesting is measured before the parser sees it: a value nested deeper than the limit is
// refused whole, so nothing that walks a parsed value recursively (copies, comparisons, merges,
// dumps) can run out of stack, however the file was made.
class JsonText {
 public:
  JsonText() = delete;

  // The game's own files nest under 30 levels.
  static constexpr int kMaxDepth = 128;

  struct Parsed {
    std::optional<nlohmann::json> value;
    // Set when value is empty: "malformed JSON: <the parser's message>" or "JSON nested deeper
    // than 128 levels at <path>".
    std::string error;
    bool tooDeep = false;
  };
  static Parsed parse(std::string_view text, int maxDepth = kMaxDepth);

  // Where the text first nests deeper than maxDepth: the path of the container past the limit,
  // as "objects[0].children[2]" (long paths are shortened in the middle), or nullopt. The text is
  // only scanned for brackets and strings; it need not be valid JSON.
  static std::optional<std::string> tooDeep(std::string_view text, int maxDepth = kMaxDepth);

  // A short one-line form of a value for messages: at most about maxChars characters, with "..."
  // where it was cut. Safe for a value of any size or depth.
  static std::string brief(const nlohmann::json& value, std::size_t maxChars = 80);
};

}  // namespace engine
