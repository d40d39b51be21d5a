#include "engine/base/Log.h"

#include <cstdlib>
#include <iostream>
#include <mutex>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  bool quiet = std::getenv("PANQUETTE_QUIET") != nullptr;
  Log::Sink sink;
};

LogState& state() {
  static LogState s;
  return s;
}

}  // namespace

void Log::debug(std::string_view line) { write(LogLevel::Debug, line); }
void Log::error(std::string_view line) { write(LogLevel::Error, line); }

void Log::write(LogLevel level, std::string_view line) {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  if (s.sink) s.sink(level, line);
  if (s.quiet) return;
  std::cerr << (level == LogLevel::Error ? "[error] " : "[debug] ") << line << '\n';
}

void Log::setQuiet(bool quiet) {
  std::lock_guard lock(state().mutex);
  state().quiet = quiet;
}

bool Log::quiet() {
  std::lock_guard lock(state().mutex);
  return state().quiet;
}

Log::Sink Log::setSink(Sink sink) {
  std::lock_guard lock(state().mutex);
  std::swap(state().sink, sink);
  return sink;
}

}  // namespace engine
