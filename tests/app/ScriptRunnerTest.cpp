/*
 * Runs short text scripts against a live demo scene and checks the exit code, the printed JSON and
 * the error message. The fixture's run() parses the text and passes the commands to ScriptRunner,
 * and lines() turns the collected output back into JSON. Output adds up over the runs of one test.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/GameApp.h"
#include "app/ScriptRunner.h"
#include "engine/services/AppLifecycle.h"
#include "engine/testing/TempDir.h"

namespace app {
namespace {

class ScriptRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameApp::Config config;
    config.dataDir = save.path();
    config.seed = 1;
    game = std::make_unique<GameApp>(std::move(config));
    // This local hides the member of the same name, which stays empty until run() is called.
    std::string error;
    ASSERT_TRUE(game->start(std::string(GameApp::kDemoScene), error)) << error;
  }

  int run(const std::string& text) {
    std::string parseError;
    const auto script = Script::parse(text, "t.txt", parseError);
    EXPECT_TRUE(script) << parseError;
    // Text that does not parse gives -1, which cannot be confused with the runner's 0 or 2.
    return script ? ScriptRunner::run(*script, *game, out, error) : -1;
  }

  std::vector<nlohmann::json> lines() const {
    std::vector<nlohmann::json> parsed;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) parsed.push_back(nlohmann::json::parse(line));
    return parsed;
  }

  engine::test::TempDir save;
  std::unique_ptr<GameApp> game;
  std::ostringstream out;
  std::string error;
};

TEST_F(ScriptRunnerTest, ATapShowsInTheNextDump) {
  ASSERT_EQ(run("dump /Demo/Counter\ntap /Demo/TapButton\nadvance 0.5\ndump /Demo/Counter\nprefs\n"), 0)
      << error;
  const auto json = lines();
  // Five commands but three lines: only the two dumps and prefs print.
  ASSERT_EQ(json.size(), 3u);
  EXPECT_EQ(json[0]["components"][0]["text"], "Taps: 0");
  EXPECT_EQ(json[1]["components"][0]["text"], "Taps: 1");
  // The demo's taps are not saved, so the preferences are an empty object.
  EXPECT_EQ(json[2], nlohmann::json::object());
}

TEST_F(ScriptRunnerTest, APathThatNamesNothingStopsTheScriptAtItsLine) {
  EXPECT_EQ(run("advance 0.1\n\ntap /Demo/Missing\ndump /Demo\n"), 2);
  EXPECT_EQ(error, "t.txt:3: no object at /Demo/Missing");
  EXPECT_TRUE(out.str().empty());
  EXPECT_EQ(run("dump /Nope"), 2);
  EXPECT_EQ(error, "t.txt:1: no object at /Nope");
}

TEST_F(ScriptRunnerTest, AQuitFromTheGameEndsTheScript) {
  // Quit is requested before the script begins. The dump names a missing object and would give 2
  // if it ran, so 0 shows that the command was never tried.
  game->world().service<engine::AppLifecycle>()->requestQuit();
  EXPECT_EQ(run("dump /Demo/Missing\n"), 0);
  EXPECT_TRUE(out.str().empty());
}

}  // namespace
}  // namespace app
