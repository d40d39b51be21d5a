/*
 * Measures bracket depth on the raw text with an explicit stack and runs the library's parser once
 * the depth is within the limit, turning its exceptions into an error string. The scan keeps one
 * Level per open container, and that same stack yields the path reported when the limit is hit.
 * Separately, brief() renders a parsed value through a BriefWriter, whose output string and cut
 * flag are shared by the whole recursion.
 */
#include "engine/services/JsonText.h"

#include <vector>

#include "engine/services/LogText.h"

namespace engine {
namespace {

using nlohmann::json;

// Parser messages quote the text they stopped at; a long token must not flood the log.
constexpr std::size_t kMaxParserMessage = 300;
// Counts source bytes: logText may write one byte as four characters and adds "..." to a cut key,
// so the shown key can be longer.
constexpr std::size_t kMaxKeyShown = 40;
constexpr std::size_t kMaxPathShown = 200;
// Below this depth brief() writes "[...]" and "{...}" for containers.
constexpr int kBriefDepth = 4;

// One open container during the scan. In an object, expectKey holds from '{' or ',' until the next
// string closes, which tells a key from a string value. In an array, index counts the commas
// passed. key views the scanned text, so a Level must not outlive it.
struct Level {
  bool object = false;
  bool expectKey = false;
  std::size_t index = 0;
  std::string_view key;
};

// One step of the path. The levels for an object at "objects", an array at 0 and an object at
// "children" give "objects", "[0]" and ".children"; first drops the leading dot.
std::string segment(const Level& parent, bool first) {
  if (!parent.object) return "[" + std::to_string(parent.index) + "]";
  return (first ? "" : ".") + logText(parent.key, kMaxKeyShown);
}

// A path of 250 characters keeps its first 100 and last 100 around "...", so the outermost
// containers and the innermost both stay visible. Cutting at any byte is harmless, since logText
// leaves nothing but ASCII.
std::string shortened(std::string path) {
  if (path.size() <= kMaxPathShown) return path;
  const std::size_t head = kMaxPathShown / 2;
  const std::size_t tail = kMaxPathShown - head;
  return path.substr(0, head) + "..." + path.substr(path.size() - tail);
}

// Cuts a string to at most n bytes without splitting a UTF-8 sequence.
std::string_view cutUtf8(std::string_view s, std::size_t n) {
  // Past this return n is below s.size(), so s[n], the first byte dropped, can be read. While it
  // is a continuation byte the cut moves back: a two-byte letter after "a", cut to 2 bytes, leaves
  // "a".
  if (s.size() <= n) return s;
  while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
  return s.substr(0, n);
}

// The replace handler turns invalid UTF-8 into U+FFFD; the default one would throw while a message
// is being built.
std::string dumpString(std::string_view s) {
  return json(std::string(s)).dump(-1, ' ', false, json::error_handler_t::replace);
}

// Writes a value up to a length, noting whether anything was left out.
struct BriefWriter {
  std::string out;
  std::size_t limit;
  bool cut = false;

  // The text may already be longer than limit, and a plain unsigned subtraction would then wrap to
  // a huge room.
  std::size_t room() const { return out.size() < limit ? limit - out.size() : 0; }

  void text(std::string_view s) {
    const std::string_view shown = cutUtf8(s, room());
    if (shown.size() < s.size()) cut = true;
    out += dumpString(shown);
  }

  // Recursion ends at kBriefDepth whatever the value's depth, with the root at depth 0. Once cut
  // is set the enclosing loops stop too, and their closing brackets are left out.
  void write(const json& value, int depth) {
    if (room() == 0) {
      cut = true;
      return;
    }
    if (!value.is_object() && !value.is_array()) {
      if (value.is_string()) {
        text(value.get_ref<const std::string&>());
      } else {
        out += value.dump();
      }
      return;
    }
    const bool object = value.is_object();
    if (value.empty()) {
      out += object ? "{}" : "[]";
      return;
    }
    if (depth >= kBriefDepth) {
      out += object ? "{...}" : "[...]";
      return;
    }
    out += object ? '{' : '[';
    for (auto it = value.begin(); it != value.end() && !cut; ++it) {
      if (it != value.begin()) out += ',';
      if (room() == 0) {
        cut = true;
        break;
      }
      if (object) {
        text(it.key());
        out += ':';
      }
      write(*it, depth + 1);
    }
    if (!cut) out += object ? '}' : ']';
  }
};

}  // namespace

std::optional<std::string> JsonText::tooDeep(std::string_view text, int maxDepth) {
  std::vector<Level> stack;
  bool inString = false;
  bool escaped = false;
  std::size_t stringStart = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
        // The first string after '{' or ',' is the key; the member's string value finds expectKey
        // cleared and leaves key alone.
        if (!stack.empty() && stack.back().object && stack.back().expectKey) {
          stack.back().key = text.substr(stringStart, i - stringStart);
          stack.back().expectKey = false;
        }
      }
      continue;
    }
    switch (c) {
      case '"':
        inString = true;
        stringStart = i + 1;
        break;
      case '{':
      case '[':
        // Checked before the push, so the stack holds just the enclosing containers: with maxDepth
        // 2, "[[[" is refused at the third bracket as "[0][0]". A negative limit counts as 0,
        // which refuses the outermost container as "the top".
        if (stack.size() >= static_cast<std::size_t>(maxDepth < 0 ? 0 : maxDepth)) {
          std::string path;
          for (const Level& level : stack) path += segment(level, path.empty());
          return shortened(path.empty() ? "the top" : path);
        }
        stack.push_back(Level{c == '{', c == '{', 0, {}});
        break;
      case '}':
      case ']':
        // Unbalanced text is the parser's to report.
        if (!stack.empty()) stack.pop_back();
        break;
      case ',':
        if (!stack.empty()) {
          Level& level = stack.back();
          if (level.object) {
            level.expectKey = true;
          } else {
            ++level.index;
          }
        }
        break;
      default:
        break;
    }
  }
  return std::nullopt;
}

JsonText::Parsed JsonText::parse(std::string_view text, int maxDepth) {
  Parsed result;
  if (auto where = tooDeep(text, maxDepth)) {
    result.tooDeep = true;
    result.error = "JSON nested deeper than " + std::to_string(maxDepth) + " levels at " + *where;
    return result;
  }
  try {
    result.value = json::parse(text);
  } catch (const json::exception& e) {
    result.error = "malformed JSON: " + logText(e.what(), kMaxParserMessage);
  }
  return result;
}

std::string JsonText::brief(const json& value, std::size_t maxChars) {
  BriefWriter writer{{}, maxChars};
  writer.write(value, 0);
  // Punctuation, numbers and escapes are not measured before writing, so the text can overshoot.
  // With maxChars 4, [1,2,3] gets as far as "[1,2,", is trimmed to "[1,2" and returned as
  // "[1,2...", the dots coming on top of the limit.
  if (writer.out.size() > maxChars) {
    writer.out = std::string(cutUtf8(writer.out, maxChars));
    writer.cut = true;
  }
  if (writer.cut) writer.out += "...";
  return writer.out;
}

}  // namespace engine
