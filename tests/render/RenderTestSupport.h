#pragma once

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Frontend.h"

namespace render_test {

// LeakSanitizer blames the GL driver for what it holds until exit in a library that is unloaded by
// then, so sanitizer builds test the software renderer only; the normal build tests both.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif
inline constexpr const char* kNoGlUnderSanitizers =
    "the GL driver's own allocations are not checked under LeakSanitizer";

// The front-end tests draw offscreen and play to a dummy sound device, unless the caller chose
// otherwise (a real window under Xvfb, say).
inline void useOffscreenDrivers() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
}

inline std::unique_ptr<engine::Frontend> openFrontend(int width, int height, bool software,
                                                      const std::filesystem::path& assets = {}) {
  useOffscreenDrivers();
  engine::Frontend::Options options;
  options.width = width;
  options.height = height;
  options.software = software;
  options.vsync = false;
  options.fitToDisplay = false;
  std::string error;
  auto frontend = engine::Frontend::open(options, assets, error);
  if (!frontend) std::fprintf(stderr, "no window: %s\n", error.c_str());
  return frontend;
}

}  // namespace render_test
