#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/testing/TempDir.h"

namespace fuzz {

// The fuzzers' shared set-up. Inputs often end as error lines; writing them would only slow the
// run, so the log is quiet.
inline void quietLog() {
  static const bool once = [] {
    engine::Log::setQuiet(true);
    return true;
  }();
  (void)once;
}

// A folder of this process's own, removed when it exits, for the loaders that read files.
inline const std::filesystem::path& scratch() {
  static const engine::test::TempDir dir;
  return dir.path();
}

inline void writeFile(const std::filesystem::path& relative, std::string_view bytes) {
  const auto file = scratch() / relative;
  std::filesystem::create_directories(file.parent_path());
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) std::abort();
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size()) std::abort();
  std::fclose(out);
}

inline std::string_view text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// A broken promise of the code under test: libFuzzer records the input that led here.
inline void check(bool holds, const char* what) {
  if (!holds) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
  }
}

}  // namespace fuzz
