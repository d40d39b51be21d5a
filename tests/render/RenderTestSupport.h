#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/render/Frontend.h"
#include "engine/ui/Image.h"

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

// Whether two pictures agree pixel for pixel, and where they do not.
inline ::testing::AssertionResult samePixels(const engine::PixelImage& kept,
                                             const engine::PixelImage& whole) {
  if (kept.width != whole.width || kept.height != whole.height) {
    return ::testing::AssertionFailure() << "sizes differ";
  }
  int differing = 0, firstX = -1, firstY = -1;
  for (int y = 0; y < kept.height; ++y) {
    for (int x = 0; x < kept.width; ++x) {
      const auto a = kept.at(x, y), b = whole.at(x, y);
      if (a.r != b.r || a.g != b.g || a.b != b.b) {
        if (differing++ == 0) {
          firstX = x;
          firstY = y;
        }
      }
    }
  }
  if (differing == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << differing << " pixels differ, the first at (" << firstX << ", " << firstY << ")";
}

// A plain coloured rectangle of the design screen.
inline engine::GameObject& box(engine::World& world, const char* name, engine::Vec2 position,
                               engine::Vec2 size, engine::Color color, engine::GameObject* parent = nullptr) {
  engine::GameObject& o = world.createObject(name, parent);
  o.setLocalPosition(position);
  o.setSize(size);
  o.addComponent<engine::Image>().setColor(color);
  return o;
}

}  // namespace render_test
