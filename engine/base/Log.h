#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Error };

// The engine's log. Debug lines are the game's running commentary; error lines report bad data
// and failed services. Both go to stderr unless quiet (tests set PANQUETTE_QUIET=1) or a sink
// is installed; a sink sees every line, quiet or not.
class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void debug(std::string_view line);
  static void error(std::string_view line);
  static void write(LogLevel level, std::string_view line);

  static void setQuiet(bool quiet);
  static bool quiet();
  // Replaces the sink; returns the previous one so a test can restore it.
  static Sink setSink(Sink sink);
};

// Builds a log line from streamable pieces: logDebug("stove ", name, " cooked").
template <class... Parts>
void logDebug(const Parts&... parts) {
  std::ostringstream out;
  (out << ... << parts);
  Log::debug(out.str());
}

template <class... Parts>
void logError(const Parts&... parts) {
  std::ostringstream out;
  (out << ... << parts);
  Log::error(out.str());
}

}  // namespace engine
