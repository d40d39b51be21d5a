/*
 * Turns a text of one command per line into a list of ScriptCommand values, each with the line it
 * came from. load() reads the file whole and hands it to parse(), which stops at the first bad
 * line and returns no script at all. Arguments are checked here for form and range; whether an
 * object path exists is left to whoever runs the commands.
 */
#include "app/Script.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/services/LogText.h"

namespace app {
namespace {

// The carriage return is included so that files with Windows line ends parse the same.
constexpr std::string_view kBlank = " \t\r";

std::string_view trim(std::string_view s) {
  const auto first = s.find_first_not_of(kBlank);
  if (first == std::string_view::npos) return {};
  // The last position is sure to exist here, since a non-blank character was just found.
  return s.substr(first, s.find_last_not_of(kBlank) - first + 1);
}

// The whole text must be a number: "5s" stops short of the end and is refused. from_chars takes no
// leading blank or plus sign, and it does accept "inf" and "nan", which the isfinite test turns
// away.
std::optional<double> number(std::string_view s) {
  double value = 0.0;
  const char* end = s.data() + s.size();
  const auto [ptr, ec] = std::from_chars(s.data(), end, value);
  if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

// "X Y": two numbers and nothing else.
std::optional<engine::Vec2> point(std::string_view s) {
  const auto gap = s.find_first_of(kBlank);
  if (gap == std::string_view::npos) return std::nullopt;
  const auto x = number(s.substr(0, gap));
  // Everything after the first blank must be a single number. "10  20" gives 10 and 20, while "1 2
  // 3" leaves "2 3", which is refused.
  const auto y = number(trim(s.substr(gap)));
  if (!x || !y) return std::nullopt;
  return engine::Vec2{static_cast<float>(*x), static_cast<float>(*y)};
}

bool hasControlCharacter(std::string_view s) {
  for (const char ch : s) {
    // Without the cast, bytes of UTF-8 text could be negative where char is signed, and would then
    // pass for control characters.
    const auto c = static_cast<unsigned char>(ch);
    if ((c < 0x20 && c != '\t') || c == 0x7f) return true;
  }
  return false;
}

}  // namespace

std::optional<Script> Script::parse(std::string_view text, const std::string& sourceName,
                                    std::string& error) {
  Script script;
  script.sourceName_ = sourceName;
  int lineNumber = 0;
  std::size_t start = 0;
  // A start equal to the size still counts as one last, empty line, so empty text gives a script
  // without commands. The final line sets start to one past the size, which ends the loop.
  while (start <= text.size()) {
    const auto newline = text.find('\n', start);
    const std::string_view raw =
        text.substr(start, newline == std::string_view::npos ? std::string_view::npos : newline - start);
    start = newline == std::string_view::npos ? text.size() + 1 : newline + 1;
    // Counted before blank lines and # comments are skipped, so the number matches what an editor
    // shows.
    ++lineNumber;

    const std::string_view line = trim(raw);
    if (line.empty() || line.front() == '#') continue;
    // Returns nullopt so that each check can set the message and leave parse() in one statement. A
    // message reads like "demo.txt:3: back takes no argument".
    auto fail = [&](const std::string& message) {
      error = sourceName + ":" + std::to_string(lineNumber) + ": " + message;
      return std::nullopt;
    };
    if (hasControlCharacter(line)) return fail("control character in the line");

    const auto gap = line.find_first_of(kBlank);
    // A word on its own has no gap, and substr up to npos then takes the whole line.
    const std::string_view word = line.substr(0, gap);
    const std::string_view rest = gap == std::string_view::npos ? std::string_view{} : trim(line.substr(gap));
    ScriptCommand command;
    command.line = lineNumber;

    if (word == "advance") {
      const auto seconds = number(rest);
      if (!seconds || *seconds < 0.0 || *seconds > kMaxAdvanceSeconds) {
        return fail("advance needs a number of seconds from 0 to 86400, not '" + engine::logText(rest) + "'");
      }
      command.kind = ScriptCommand::Kind::Advance;
      command.seconds = *seconds;
    } else if (word == "tap") {
      // The point is tried first; a path starts with a slash and so can never be read as a number.
      if (const auto at = point(rest)) {
        command.kind = ScriptCommand::Kind::TapAt;
        command.point = *at;
      } else if (!rest.empty() && rest.front() == '/') {
        command.kind = ScriptCommand::Kind::Tap;
        // The path is the whole rest of the line, so object names may contain blanks.
        command.path = std::string(rest);
      } else {
        return fail("tap needs an object path (/Canvas/Button) or a design point (X Y)");
      }
    } else if (word == "dump") {
      if (rest.empty() || rest.front() != '/') return fail("dump needs an object path (/Canvas/Button)");
      command.kind = ScriptCommand::Kind::Dump;
      command.path = std::string(rest);
    } else if (word == "back" || word == "prefs") {
      if (!rest.empty()) return fail(std::string(word) + " takes no argument");
      command.kind = word == "back" ? ScriptCommand::Kind::Back : ScriptCommand::Kind::Prefs;
    } else {
      return fail("unknown command '" + engine::logText(word, 40) + "' (advance, tap, back, dump, prefs)");
    }
    script.commands_.push_back(std::move(command));
  }
  return script;
}

std::optional<Script> Script::load(const std::filesystem::path& file, std::string& error) {
  std::error_code ec;
  std::ifstream in(file, std::ios::binary);
  // Both tests are needed: on some platforms a directory can be opened as a stream, and a regular
  // file may still be unreadable.
  if (!std::filesystem::is_regular_file(file, ec) || !in) {
    error = "cannot read script " + file.string();
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  // Only the file's name goes into the parse messages, while the message above for an unreadable
  // file shows the full path.
  return parse(text.str(), file.filename().string(), error);
}

}  // namespace app
