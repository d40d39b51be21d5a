/*
 * Swaps the log's sink for one that stores error lines, and puts the former sink back on
 * destruction.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"

namespace engine::test {

// Collects the error lines written while it lives, for tests that check what was logged.
class LogCapture {
 public:
  // The sink holds `this`, so the object must stay where it is; nested captures must end in
  // reverse order.
  LogCapture()
      : previous_(Log::setSink([this](LogLevel level, std::string_view line) {
          // Other levels are dropped here, not passed on to the previous sink.
          if (level == LogLevel::Error) errors_.emplace_back(line);
        })) {}
  ~LogCapture() { Log::setSink(std::move(previous_)); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& errors() const { return errors_; }
  bool mentions(std::string_view text) const {
    for (const auto& line : errors_) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }
  void clear() { errors_.clear(); }
  std::string joined() const {
    std::string out;
    for (const auto& line : errors_) out += line + "\n";
    return out;
  }

 private:
  // Must stay declared before previous_, whose initialiser installs the sink that writes here.
  std::vector<std::string> errors_;
  Log::Sink previous_;
};

}  // namespace engine::test
