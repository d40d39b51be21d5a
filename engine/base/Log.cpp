/*
 * Filters log lines and passes them to an optional sink and to stderr. The level shortcuts go
 * through write, which works under one mutex on a state shared by the whole process. The setters
 * that affect debug output refresh an atomic flag under that mutex, so debugWanted can answer
 * without locking.
 */
#include "engine/base/Log.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <mutex>

namespace engine {
namespace {

// Set and not "0": PANQUETTE_VERBOSE=1 asks for the debug lines, PANQUETTE_VERBOSE=0 does not.
bool envFlag(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' && std::strcmp(value, "0") != 0;
}

struct LogState {
  std::mutex mutex;
  // Being set is enough here: PANQUETTE_QUIET=0 or an empty value also means quiet, unlike the
  // verbose flag.
  bool quiet = std::getenv("PANQUETTE_QUIET") != nullptr;
  bool verbose = envFlag("PANQUETTE_VERBOSE");
  Log::Sink sink;
  // Kept up to date under the mutex by every setter; read without it.
  std::atomic<bool> debugWanted{!quiet && verbose};

  void update() { debugWanted.store(sink || (!quiet && verbose), std::memory_order_relaxed); }
};

LogState& state() {
  // Built on first use, so code that logs during static initialisation finds it ready.
  static LogState s;
  return s;
}

const char* prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return "[debug] ";
    case LogLevel::Warning:
      return "[warning] ";
    case LogLevel::Error:
      break;
  }
  return "[error] ";
}

}  // namespace

void Log::debug(std::string_view line) { write(LogLevel::Debug, line); }
void Log::warning(std::string_view line) { write(LogLevel::Warning, line); }
void Log::error(std::string_view line) { write(LogLevel::Error, line); }

void Log::write(LogLevel level, std::string_view line) {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  // Runs under the mutex, which is not recursive, so a sink must not write log lines or change
  // settings itself.
  if (s.sink) s.sink(level, line);
  if (s.quiet || (level == LogLevel::Debug && !s.verbose)) return;
  std::cerr << prefix(level) << line << '\n';
}

void Log::setQuiet(bool quiet) {
  std::lock_guard lock(state().mutex);
  state().quiet = quiet;
  state().update();
}

bool Log::quiet() {
  std::lock_guard lock(state().mutex);
  return state().quiet;
}

void Log::setVerbose(bool verbose) {
  std::lock_guard lock(state().mutex);
  state().verbose = verbose;
  state().update();
}

bool Log::verbose() {
  std::lock_guard lock(state().mutex);
  return state().verbose;
}

bool Log::debugWanted() { return state().debugWanted.load(std::memory_order_relaxed); }

Log::Sink Log::setSink(Sink sink) {
  std::lock_guard lock(state().mutex);
  // After the swap the parameter holds the previous sink, ready to be returned.
  std::swap(state().sink, sink);
  state().update();
  return sink;
}

}  // namespace engine
