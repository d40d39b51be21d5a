#pragma once

// The layout check with the front end's own fonts and sprites, and a picture of each checked
// screen when PANQUETTE_LAYOUT_SHOTS names a folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/RenderedLayoutProbe.h"
#include "engine/testing/LayoutCheck.h"
#include "engine/ui/SpriteCatalog.h"
#include "tests/render/RenderTestSupport.h"

namespace layout_test {

inline std::filesystem::path assetsRoot() { return std::filesystem::path(PANQUETTE_SOURCE_DIR) / "assets"; }

// Checks the world's screen as it stands; a failure lists every issue under `state`.
class ScreenChecker {
 public:
  ScreenChecker() : catalog_(assetsRoot()), probe_(assetsRoot(), catalog_) {}

  engine::RenderedLayoutProbe& probe() { return probe_; }
  engine::testing::LayoutOptions options;

  std::vector<engine::testing::LayoutIssue> issues(engine::World& world) {
    return engine::testing::checkLayout(world, probe_, options);
  }

  // Expects no issue on the screen; saves its picture first when asked for one.
  void expectClean(engine::World& world, const std::string& state) {
    shoot(world, state);
    const auto found = issues(world);
    EXPECT_TRUE(found.empty()) << "the screen \"" << state << "\" has layout issues:\n"
                               << engine::testing::describe(found);
  }

  // The screen as the desktop window draws it, into PANQUETTE_LAYOUT_SHOTS/<state>.png.
  static void shoot(engine::World& world, const std::string& state) {
    const char* folder = std::getenv("PANQUETTE_LAYOUT_SHOTS");
    if (!folder || !*folder) return;
    auto frontend = render_test::openFrontend(540, 960, /*software=*/true, assetsRoot());
    if (!frontend) return;
    frontend->draw(world);
    if (auto pixels = frontend->readPixels()) {
      std::string file = state;
      for (char& c : file) {
        if (c == '/' || c == ' ') c = '_';
      }
      pixels->savePng(std::filesystem::path(folder) / (file + ".png"));
    }
  }

 private:
  engine::SpriteCatalog catalog_;
  engine::RenderedLayoutProbe probe_;
};

}  // namespace layout_test
