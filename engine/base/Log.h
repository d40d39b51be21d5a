#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Warning, Error };

// The engine's log. Debug lines are the game's running commentary; warnings tell the player about
// something that works less well than it should (a save that cannot be written, say); error lines
// report bad data and failed services. Warnings and errors go to stderr; debug lines only when
// verbose (PANQUETTE_VERBOSE=1, or the app's --verbose). Nothing goes to stderr when quiet (tests
// set PANQUETTE_QUIET=1). A sink, when installed, sees every line, quiet or not, verbose or not.
class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void debug(std::string_view line);
  static void warning(std::string_view line);
  static void error(std::string_view line);
  static void write(LogLevel level, std::string_view line);

  static void setQuiet(bool quiet);
  static bool quiet();
  static void setVerbose(bool verbose);
  static bool verbose();
  // Whether a debug line would reach anyone (a sink, or stderr when verbose and not quiet); cheap,
  // so a line no one reads is never formatted.
  static bool debugWanted();
  // Replaces the sink; returns the previous one so a test can restore it.
  static Sink setSink(Sink sink);
};

// Builds a log line from streamable pieces: logDebug("stove ", name, " cooked").
template <class... Parts>
void logDebug(const Parts&... parts) {
  if (!Log::debugWanted()) return;
  std::ostringstream out;
  (out << ... << parts);
  Log::debug(out.str());
}

template <class... Parts>
void logWarning(const Parts&... parts) {
  std::ostringstream out;
  (out << ... << parts);
  Log::warning(out.str());
}

template <class... Parts>
void logError(const Parts&... parts) {
  std::ostringstream out;
  (out << ... << parts);
  Log::error(out.str());
}

}  // namespace engine
