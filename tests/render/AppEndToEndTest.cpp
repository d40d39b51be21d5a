// The built executable, run as a player or a CI job would run it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <vector>

#include "RenderTestSupport.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Viewport.h"
#include "engine/services/TextResources.h"
#include "engine/testing/TempDir.h"

namespace {

using engine::PixelImage;
using engine::test::TempDir;

struct AppRun {
  int code = -1;
  std::string out;
  std::string err;
};

class AppEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override { render_test::useOffscreenDrivers(); }

  // `env`: arguments of env(1) put before the program, such as "-u NAME" or "NAME=value".
  AppRun run(const std::string& args, const std::string& env = "") {
    const auto errFile = dir.path() / "stderr.txt";
    const std::string command =
        "env " + env + " '" + PANQUETTE_APP_EXECUTABLE + "' " + args + " 2>'" + errFile.string() + "'";
    AppRun result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) result.out.append(buffer, n);
    const int status = pclose(pipe);
    result.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream err(errFile);
    std::ostringstream text;
    text << err.rdbuf();
    result.err = text.str();
    return result;
  }

  std::string saveFlag() const { return "--data-dir '" + (dir.path() / "save").string() + "' --seed 1"; }
  // The demo by name: it stays the scene these checks know once the game's own scenes start first.
  std::string demo() const { return "--scene Demo " + saveFlag(); }

  std::string script(const std::string& name, const std::string& text) {
    dir.write(name, text);
    return "'" + (dir.path() / name).string() + "'";
  }

  TempDir dir;
};

TEST_F(AppEndToEnd, AScriptedTapShowsInTheDump) {
  const AppRun r =
      run("--headless --script " +
          script("tap.txt", "dump /Demo/Counter\ntap /Demo/TapButton\nadvance 0.5\ndump /Demo/Counter\n") +
          " " + demo());
  ASSERT_EQ(r.code, 0) << r.err;
  std::istringstream lines(r.out);
  std::string before, after, extra;
  ASSERT_TRUE(std::getline(lines, before));
  ASSERT_TRUE(std::getline(lines, after));
  EXPECT_FALSE(std::getline(lines, extra));
  EXPECT_EQ(nlohmann::json::parse(before)["components"][0]["text"], "Taps: 0");
  EXPECT_EQ(nlohmann::json::parse(after)["components"][0]["text"], "Taps: 1");
}

TEST_F(AppEndToEnd, ABadScriptLineExitsWithTwoAndNamesTheLine) {
  const AppRun r = run("--script " + script("bad.txt", "advance 1\njump /Demo\n") + " " + saveFlag());
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("bad.txt:2: unknown command 'jump'"), std::string::npos) << r.err;
  EXPECT_TRUE(r.out.empty());

  const AppRun missing = run("--script " + script("missing.txt", "tap /Demo/Nothing\n") + " " + demo());
  EXPECT_EQ(missing.code, 2);
  EXPECT_NE(missing.err.find("missing.txt:1: no object at /Demo/Nothing"), std::string::npos) << missing.err;
}

TEST_F(AppEndToEnd, BadFlagsAndScenesExitWithTwoAndHelpExplains) {
  const AppRun unknown = run("--fast");
  EXPECT_EQ(unknown.code, 2);
  EXPECT_NE(unknown.err.find("unknown flag --fast"), std::string::npos) << unknown.err;

  const AppRun scene = run("--headless --frames 1 --scene Nowhere " + saveFlag());
  EXPECT_EQ(scene.code, 2);
  EXPECT_NE(scene.err.find("Nowhere"), std::string::npos) << scene.err;

  const AppRun help = run("--help");
  EXPECT_EQ(help.code, 0);
  EXPECT_NE(help.out.find("--screenshot FILE"), std::string::npos);

  EXPECT_EQ(run("--headless --frames 5 " + saveFlag()).code, 0);

  const AppRun unwritable = run("--software --frames 1 --screenshot '" +
                                (dir.path() / "no/such/folder/x.png").string() + "' " + saveFlag());
  EXPECT_EQ(unwritable.code, 1);
  EXPECT_NE(unwritable.err.find("cannot write"), std::string::npos) << unwritable.err;
}

TEST_F(AppEndToEnd, TheBotPlaysAJobAndPrintsOneJsonLine) {
  const AppRun r = run("--headless --level 1 --job 1 --bot --bot-delay 0.7 --seed 3");
  ASSERT_EQ(r.code, 0) << r.err << r.out;
  ASSERT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
  const auto line = nlohmann::json::parse(r.out);
  EXPECT_EQ(line["level"], 1);
  EXPECT_EQ(line["job"], 1);
  EXPECT_EQ(line["result"], "success");
  EXPECT_EQ(line["seed"], 3);
  EXPECT_EQ(line["bot_delay"], 0.7);
  for (const char* field : {"coins", "dishes", "thumbs", "customers_served", "customers_lost", "game_seconds",
                            "wall_ms", "taps"}) {
    EXPECT_TRUE(line.contains(field)) << field;
  }
  EXPECT_GE(line["coins"].get<int>(), 20);
  // The kitchen's running commentary stays out of the way; nothing went wrong, nor looked as if it
  // had (a headless run has no advert network and no window, and that is no news).
  EXPECT_EQ(r.err, "");
}

// The campaign from the command line: a line per job as the bot prints it, then the closing line.
TEST_F(AppEndToEnd, TheBotPlaysACampaignFromTheMapWithALinePerJob) {
  const AppRun r = run("--headless --bot --campaign 1-2 --seed 3");
  ASSERT_EQ(r.code, 0) << r.err << r.out;
  std::istringstream lines(r.out);
  std::vector<nlohmann::json> parsed;
  for (std::string line; std::getline(lines, line);) parsed.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(parsed.size(), 3u) << r.out;
  for (int level = 1; level <= 2; ++level) {
    EXPECT_EQ(parsed[level - 1]["level"], level);
    EXPECT_EQ(parsed[level - 1]["result"], "success");
  }
  EXPECT_EQ(parsed[2]["campaign"], "1-2");
  EXPECT_EQ(parsed[2]["result"], "complete");
  EXPECT_EQ(parsed[2]["levels_completed"], 2);
  EXPECT_EQ(r.err.find("[error]"), std::string::npos) << r.err;

  // A save whose next level is not the first asked for is refused, not played from elsewhere.
  const AppRun wrong = run("--headless --bot --campaign 4-5 --seed 3");
  EXPECT_EQ(wrong.code, 3);
  EXPECT_NE(wrong.out.find(R"("result":"wrong start")"), std::string::npos) << wrong.out;
}

TEST_F(AppEndToEnd, TheBotStoppedBeforeTheEndReportsTheJobUndecided) {
  // In a window (drawn offscreen), for one second of play.
  const AppRun r = run("--software --level 1 --job 1 --bot --frames 60 " + saveFlag());
  EXPECT_EQ(r.code, 3) << r.err;
  const auto line = nlohmann::json::parse(r.out);
  EXPECT_EQ(line["result"], "undecided") << r.out;
  // Counted frames are fixed steps in a window too: however slow the machine, the game's clock
  // reads what the headless run's does.
  const AppRun headless = run("--headless --level 1 --job 1 --bot --frames 60 --seed 1");
  ASSERT_EQ(headless.code, 3) << headless.err;
  EXPECT_EQ(line["game_seconds"], nlohmann::json::parse(headless.out)["game_seconds"])
      << r.out << headless.out;
}

// With no flags the game starts as a player meets it: on the level map, with the first-run
// energy on a fresh save.
TEST_F(AppEndToEnd, WithoutFlagsTheGameStartsOnTheSplashAndMovesOnToTheMainMenu) {
  const AppRun r =
      run("--script " + script("start.txt", "advance 1\ndump /Splash\nadvance 5\ndump /Menu\nprefs\n") + " " +
          saveFlag());
  ASSERT_EQ(r.code, 0) << r.err;
  std::istringstream lines(r.out);
  std::string splash, menu, prefs;
  ASSERT_TRUE(std::getline(lines, splash) && std::getline(lines, menu) && std::getline(lines, prefs))
      << r.out;
  EXPECT_EQ(nlohmann::json::parse(splash)["name"], "Splash") << splash;
  EXPECT_EQ(nlohmann::json::parse(menu)["name"], "Menu") << menu;
  // The splash's run-long economy wrote the new save's first values.
  EXPECT_EQ(nlohmann::json::parse(prefs)["LevelNumber"], 0) << prefs;
}

// Half of --level/--job fills in the first.
TEST_F(AppEndToEnd, TheGameStartsInTheKitchenOfTheJobAsked) {
  struct Case {
    const char* flags;
    int level, job;
  };
  for (const Case& c : {Case{"--job 2", 1, 2}, Case{"--level 3 --job 3", 3, 3}}) {
    SCOPED_TRACE(c.flags);
    const AppRun r =
        run(std::string(c.flags) + " --script " +
            script("kitchen.txt", "advance 4\ndump /Kitchen/T4 Table\nprefs\n") + " " + saveFlag());
    ASSERT_EQ(r.code, 0) << r.err;
    std::istringstream lines(r.out);
    std::string table, prefs;
    ASSERT_TRUE(std::getline(lines, table) && std::getline(lines, prefs)) << r.out;
    EXPECT_EQ(nlohmann::json::parse(table)["name"], "T4 Table") << table;
    const auto saved = nlohmann::json::parse(prefs);
    EXPECT_EQ(saved["selectedLevelNumber"], c.level) << prefs;
    EXPECT_EQ(saved["selectedSubLevelNumber"], c.job) << prefs;
  }
}

TEST_F(AppEndToEnd, ALevelNotInThisBuildIsRefusedInThePlayersTerms) {
  if (std::filesystem::exists(engine::TextResources::defaultAssetsRoot() / "scenes" / "Kitchen 3.json"))
    GTEST_SKIP() << "the last restaurant's kitchen is in the build";
  const AppRun r = run("--headless --frames 1 --level 90 " + saveFlag());
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("level 90 cannot be played: levels "), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("90 are not in this build yet"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("index"), std::string::npos) << r.err;
}

// A save folder that cannot be used stops the game before anything starts; it never plays on the
// user's own save instead.
TEST_F(AppEndToEnd, AnUnusableSaveFolderStopsTheGameAndTouchesNoOtherSave) {
  dir.write("a file", "not a folder");
  const std::string file = (dir.path() / "a file").string();
  const std::string underFile = file + "/save";
  struct Case {
    std::string env, flags;
  };
  const Case cases[] = {
      {"", "--data-dir '" + file + "'"},         {"", "--data-dir '" + underFile + "'"},
      {"PANQUETTE_DATA_DIR='" + file + "'", ""}, {"PANQUETTE_DATA_DIR='" + underFile + "'", ""},
      {"", "--bot --data-dir '" + file + "'"},   {"", "--bot --data-dir '" + underFile + "'"},
  };
  const auto xdg = dir.path() / "xdg";
  const auto home = dir.path() / "home";
  std::filesystem::create_directories(xdg);
  std::filesystem::create_directories(home);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.env + c.flags);
    const AppRun r = run("--headless --frames 5 " + c.flags,
                         "XDG_DATA_HOME='" + xdg.string() + "' HOME='" + home.string() + "' " + c.env);
    EXPECT_EQ(r.code, 2) << r.err;
    EXPECT_NE(r.err.find("cannot use the save folder"), std::string::npos) << r.err;
    EXPECT_TRUE(std::filesystem::is_empty(xdg));
    EXPECT_TRUE(std::filesystem::is_empty(home));
    EXPECT_TRUE(std::filesystem::is_regular_file(file));
    EXPECT_TRUE(r.out.empty()) << r.out;
  }
}

TEST_F(AppEndToEnd, DebugLinesShowOnlyWhenAskedFor) {
  struct Case {
    const char* env;
    const char* flags;
    bool debug;
  };
  for (const Case& c : {Case{"", "", false}, Case{"", "--verbose", true},
                        Case{"PANQUETTE_VERBOSE=1", "", true}, Case{"PANQUETTE_VERBOSE=0", "", false}}) {
    SCOPED_TRACE(std::string(c.env) + c.flags);
    const AppRun r = run("--headless --frames 30 " + std::string(c.flags) + " " + saveFlag(),
                         std::string("-u PANQUETTE_QUIET ") + c.env);
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err.find("[debug]") != std::string::npos, c.debug) << r.err;
    EXPECT_EQ(r.err.find("[error]"), std::string::npos) << r.err;
  }
}

// The window's size lives beside the save: a sound size comes back as it was, a damaged one gives
// the default with a warning and is replaced by the size the window had.
TEST_F(AppEndToEnd, TheWindowSizeIsRememberedAndADamagedOneFallsBack) {
  const auto settings = dir.path() / "save" / "window.json";
  auto read = [&] {
    std::ifstream in(settings);
    return nlohmann::json::parse(in, nullptr, false);
  };
  dir.write("save/window.json", R"({"width": 300, "height": 500})");
  AppRun r = run("--software --frames 2 " + saveFlag(), "-u PANQUETTE_QUIET");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(read(), (nlohmann::json{{"width", 300}, {"height", 500}}));
  EXPECT_EQ(r.err.find("[warning]"), std::string::npos) << r.err;
  // Full screen is not the size to come back to.
  r = run("--software --fullscreen --frames 2 " + saveFlag(), "-u PANQUETTE_QUIET");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(read(), (nlohmann::json{{"width", 300}, {"height", 500}}));

  for (const char* damaged :
       {R"({"width": "wide", "height": 500})", R"({"width": 3, "height": 500})", "{{{"}) {
    SCOPED_TRACE(damaged);
    dir.write("save/window.json", damaged);
    r = run("--software --frames 2 " + saveFlag(), "-u PANQUETTE_QUIET");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.err.find("[warning] Window settings"), std::string::npos) << r.err;
    const auto saved = read();
    ASSERT_TRUE(saved.is_object()) << saved;
    // The default window, portrait (shrunk to the screen when it is small).
    EXPECT_GT(saved["height"].get<int>(), saved["width"].get<int>()) << saved;
    EXPECT_LE(saved["width"].get<int>(), 540) << saved;
  }
}

// The CI check of the picture: the demo drawn offscreen, then read back from the PNG.
class Screenshot : public AppEndToEnd, public ::testing::WithParamInterface<const char*> {};

TEST_P(Screenshot, ShowsTheDemoSceneAtTheWindowsSize) {
  if (render_test::kSanitized && std::string(GetParam()).empty())
    GTEST_SKIP() << render_test::kNoGlUnderSanitizers;
  const auto file = dir.path() / "demo.png";
  const AppRun r =
      run(std::string(GetParam()) + " --screenshot '" + file.string() + "' --frames 30 " + demo());
  ASSERT_EQ(r.code, 0) << r.err;
  const auto picture = PixelImage::load(file);
  ASSERT_TRUE(picture);
  ASSERT_EQ(picture->width, 540);
  ASSERT_EQ(picture->height, 960);

  // Not blank: a scene of sprites and texts has many colours.
  std::set<std::uint32_t> colours;
  for (int y = 0; y < picture->height; y += 3) {
    for (int x = 0; x < picture->width; x += 3) {
      const auto c = picture->at(x, y);
      colours.insert(static_cast<std::uint32_t>(c.r) << 16 | static_cast<std::uint32_t>(c.g) << 8 | c.b);
    }
  }
  EXPECT_GT(colours.size(), 50u);

  // Known sprites where the scene puts them: the button (demo/button, #e8743b) left of its label,
  // and the red band at the top of the backdrop (#c8553d).
  const engine::Viewport view(540, 960);
  auto at = [&](engine::Vec2 design) {
    const auto p = view.toPixels(design);
    return picture->at(static_cast<int>(p.x), static_cast<int>(p.y));
  };
  auto close = [](PixelImage::Rgba c, int r, int g, int b) {
    return std::abs(c.r - r) <= 6 && std::abs(c.g - g) <= 6 && std::abs(c.b - b) <= 6;
  };
  const auto button = at({-200.0f, -545.0f});
  EXPECT_TRUE(close(button, 0xe8, 0x74, 0x3b)) << +button.r << "," << +button.g << "," << +button.b;
  const auto band = at({0.0f, 930.0f});
  EXPECT_TRUE(close(band, 0xc8, 0x55, 0x3d)) << +band.r << "," << +band.g << "," << +band.b;
}

INSTANTIATE_TEST_SUITE_P(Renderers, Screenshot, ::testing::Values("", "--software"),
                         [](const auto& info) { return info.index == 0 ? "Accelerated" : "Software"; });

}  // namespace
