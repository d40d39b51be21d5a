// The bot plays shipped jobs through the tap queue alone, at full speed and at a human pace. The
// full sweep of levels 1 to 30 is tools/bot_sweep.sh; this is its sample.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/AppSession.h"
#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "app/KitchenLauncher.h"
#include "app/bot/BotRunner.h"
#include "engine/services/TextResources.h"
#include "engine/testing/TempDir.h"
#include "services/analytics/AnalyticsManager.h"
#include "tests/engine/services/ScopedEnv.h"

namespace app::bot {
namespace {

using engine::test::TempDir;

// One job for the bot. A tapDelay of 0 means full speed, and why is only printed when the job is
// not won.
struct Sample {
  int level;
  int job;
  double tapDelay;
  const char* why;
};

// The analytics manager keeps static state that outlives an app, so it is reset on both sides of
// each sample. The app is local to the test body and is already destroyed when TearDown runs.
class BotSample : public ::testing::TestWithParam<Sample> {
 protected:
  void SetUp() override { AnalyticsManager::resetForTests(); }
  void TearDown() override { AnalyticsManager::resetForTests(); }
};

// Builds the readable end of the test's name: {1, 1, 0.7} becomes L1J1Paced and {3, 3, 0.0}
// becomes L3J3FullSpeed. googletest wants these names unique within a suite and free of dots, so
// the delay appears as a word. The same level and job with two different positive delays would
// therefore clash.
std::string sampleName(const ::testing::TestParamInfo<Sample>& info) {
  return "L" + std::to_string(info.param.level) + "J" + std::to_string(info.param.job) +
         (info.param.tapDelay > 0 ? "Paced" : "FullSpeed");
}

TEST_P(BotSample, WinsTheJobOnAFreshSave) {
  const Sample& s = GetParam();
  TempDir save;
  GameApp::Config config;
  config.dataDir = save.path();
  // A fixed seed, so a sample does not get different random draws from one run to the next.
  config.seed = 11;
  GameApp game(std::move(config));
  std::string error;
  // The kitchen has to be open before the bot plays; level and job are then given again to
  // playHeadless, which reports them in the summary.
  ASSERT_TRUE(KitchenLauncher::open(game, s.level, s.job, error)) << error;

  BotRunner::Options options;
  options.tapDelay = s.tapDelay;
  const BotSummary summary = BotRunner::playHeadless(game, s.level, s.job, options);
  EXPECT_EQ(summary.result, "success") << s.why << ": " << summary.toJson().dump();
  // These guard against a success reported without real play: someone was served, the bot tapped,
  // and more than 10 seconds of game time went by. Game time is counted, not wall time, so the
  // bound holds for the full-speed samples too.
  EXPECT_GT(summary.customersServed, 0);
  EXPECT_GT(summary.taps, 0);
  EXPECT_GT(summary.gameSeconds, 10.0);
  EXPECT_EQ(summary.level, s.level);
  EXPECT_EQ(summary.job, s.job);
}

// The first argument prefixes the test names, as in
// LevelsOneToTen/BotSample.WinsTheJobOnAFreshSave/L1J1Paced, so a filter can pick one kitchen's
// samples.
INSTANTIATE_TEST_SUITE_P(LevelsOneToTen, BotSample,
                         ::testing::Values(Sample{1, 1, 0.7, "the first tutorial, at a human pace"},
                                           Sample{3, 3, 0.0, "no burnt egg allowed"},
                                           Sample{5, 1, 0.7, "coffee joins the eggs"},
                                           Sample{7, 3, 0.0, "nothing may go to the bin"},
                                           Sample{10, 1, 0.7, "the longest dishes job, at a human pace"}),
                         sampleName);

// Restaurant 1's kitchen: steak and tikka with their salads and sauces, juice and cake.
INSTANTIATE_TEST_SUITE_P(Restaurant1, BotSample,
                         ::testing::Values(Sample{11, 1, 0.7, "the steak and tikka tutorial"},
                                           Sample{16, 1, 0.0, "the cake maker waits for its tap"},
                                           Sample{19, 3, 2.5,
                                                  "no burnt item, tapping slowly: a cooked steak "
                                                  "leaves its stove before the serving"},
                                           Sample{21, 3, 1.2, "no angry customer, at the restaurant's pace"},
                                           Sample{30, 2, 0.7, "the last restaurant-1 job on the clock"}),
                         sampleName);

// Restaurant 3's kitchen: the soup line with its steamer, the ovens and their toppings.
INSTANTIATE_TEST_SUITE_P(Restaurant3, BotSample,
                         ::testing::Values(Sample{53, 1, 0.7, "the chicken soup's tutorial, at a human pace"},
                                           Sample{71, 2, 0.0,
                                                  "pies and ice creams with toppings against the clock"},
                                           Sample{90, 3, 0.7, "the last job of the game, at a human pace"}),
                         sampleName);

// Restaurant 2's kitchen: the cucumber tray, the press and the jug.
INSTANTIATE_TEST_SUITE_P(LobsterAndOctopusKitchen, BotSample,
                         ::testing::Values(Sample{31, 1, 1.0, "the restaurant's first tutorial, at its pace"},
                                           Sample{35, 3, 0.0, "cucumber slices, nothing may go to the bin"},
                                           Sample{37, 3, 0.0, "pasta joins, no burnt lobster allowed"},
                                           Sample{50, 1, 1.0, "the last job of the restaurant, at its pace"}),
                         sampleName);

// The lines of `panquette --headless --bot` with these flags, and its exit code.
std::pair<std::vector<nlohmann::json>, int> playJobs(const std::vector<std::string>& flags) {
  const auto parsed = CommandLine::parse(flags);
  // An EXPECT, because googletest's ASSERT macros return without a value and cannot be used in a
  // function that returns one.
  EXPECT_TRUE(parsed.ok()) << parsed.error;
  int code = 0;
  auto session = AppSession::prepare("panquette", parsed.options, code);
  // Without a session nothing was played: the caller gets no lines, only the code that prepare
  // set.
  if (!session) return {{}, code};
  ::testing::internal::CaptureStdout();
  // Capturing starts after prepare, so only the output of the jobs themselves is read back.
  code = session->playBotJobs(parsed.options);
  std::istringstream out(::testing::internal::GetCapturedStdout());
  std::vector<nlohmann::json> lines;
  // Each line must be a JSON document by itself; parse throws on anything else, so a stray print
  // to stdout fails the test.
  for (std::string line; std::getline(out, line);) lines.push_back(nlohmann::json::parse(line));
  return {lines, code};
}

// One process over ranges plays seeds outermost, then levels, then jobs, each job as a process of
// its own would: on a fresh save, whatever the jobs before it left loaded.
TEST(BotJobs, EachJobOfTheRangesPlaysAsItWouldAlone) {
  AnalyticsManager::resetForTests();
  const auto [lines, code] =
      playJobs({"--headless", "--bot", "--level", "1-2", "--job", "2-2", "--seed", "5-6"});
  EXPECT_EQ(code, 0);
  // Two seeds times two levels times one job. This is an assertion because the loops below index
  // into lines.
  ASSERT_EQ(lines.size(), 4u);
  int n = 0;
  for (std::uint64_t seed : {5u, 6u}) {
    for (int level : {1, 2}) {
      SCOPED_TRACE(lines[n].dump());
      // A new folder and a new app on every pass make this the job played alone, to be compared
      // with the one from the shared process.
      TempDir save;
      GameApp::Config config;
      config.dataDir = save.path();
      config.seed = seed;
      GameApp game(std::move(config));
      std::string error;
      ASSERT_TRUE(KitchenLauncher::open(game, level, 2, error)) << error;
      // The summary goes through text and back, as the printed line did, so both sides have had
      // the same number formatting before they are compared.
      nlohmann::json alone =
          nlohmann::json::parse(BotRunner::playHeadless(game, level, 2, {}).toJson().dump());
      nlohmann::json played = lines[n++];
      EXPECT_EQ(played["result"], "success");
      // The wall time differs from run to run; every other field has to match exactly.
      alone.erase("wall_ms");
      played.erase("wall_ms");
      EXPECT_EQ(played, alone);
    }
  }
  AnalyticsManager::resetForTests();
}

// A job whose kitchen cannot start has the line a process of its own would have had, the others
// still play, and the exit code is that job's.
TEST(BotJobs, AJobThatCannotStartIsALineAndTheExitCode) {
  AnalyticsManager::resetForTests();
  namespace fs = std::filesystem;
  // Stands for the shipped assets with one scene left out. Symbolic links keep the real files
  // untouched and spare a copy.
  TempDir assets;
  const fs::path shipped = engine::TextResources::defaultAssetsRoot();
  for (const auto& entry : fs::directory_iterator(shipped)) {
    // The scenes folder cannot be linked whole, since that would bring the omitted file back; it
    // is made as a real folder and filled entry by entry.
    if (entry.path().filename() != "scenes")
      fs::create_directory_symlink(entry.path(), assets.path() / entry.path().filename());
  }
  fs::create_directories(assets.path() / "scenes");
  for (const auto& entry : fs::directory_iterator(shipped / "scenes")) {
    const fs::path to = assets.path() / "scenes" / entry.path().filename();
    // The kitchen that level 3 needs, so both jobs asked for below fail to start.
    if (entry.path().filename() == "Kitchen 4.json") continue;
    // Some platforms tell links to folders from links to files, so each kind has its own call.
    if (entry.is_directory()) {
      fs::create_directory_symlink(entry.path(), to);
    } else {
      fs::create_symlink(entry.path(), to);
    }
  }
  // Must be in place before playJobs prepares its session, and stays set until the test ends.
  engine::test::ScopedEnv env("PANQUETTE_ASSETS", assets.path().string());
  const auto [lines, code] = playJobs(
      {"--headless", "--bot", "--level", "3-3", "--job", "1-2", "--seed", "4", "--bot-delay", "0.5"});
  EXPECT_EQ(code, 2);
  // Two lines show that the failure of job 1 did not keep job 2 from being tried.
  ASSERT_EQ(lines.size(), 2u);
  for (int job : {1, 2}) {
    // Equality of the whole object means that a job that never started has these five fields and
    // no others: no coins, no taps, no wall time.
    EXPECT_EQ(
        lines[job - 1],
        (nlohmann::json{{"level", 3}, {"job", job}, {"result", "exit 2"}, {"bot_delay", 0.5}, {"seed", 4}}));
  }
  AnalyticsManager::resetForTests();
}

TEST(BotRunner, AKitchenItDoesNotKnowIsReportedNotPlayed) {
  TempDir save;
  GameApp::Config config;
  config.dataDir = save.path();
  GameApp game(std::move(config));
  std::string error;
  // The demo scene runs but has no kitchen in it, so the bot has to give up before its first tap,
  // whatever level and job it is told.
  ASSERT_TRUE(game.start(std::string(GameApp::kDemoScene), error)) << error;
  const BotSummary summary = BotRunner::playHeadless(game, 1, 1, {});
  EXPECT_EQ(summary.result, "unsupported kitchen");
  EXPECT_EQ(summary.taps, 0);
}

TEST(BotSummary, IsOneLineOfTheFieldsInTheirOrder) {
  BotSummary s;
  s.level = 4;
  s.job = 2;
  s.result = "task missed";
  // Game seconds are rounded to hundredths, which turns 52.870000000001 into 52.87, and wall
  // milliseconds to tenths, which turns 12.34 into 12.3.
  s.gameSeconds = 52.870000000001;
  s.wallMilliseconds = 12.34;
  const std::string line = s.toJson().dump();
  EXPECT_EQ(line.find('\n'), std::string::npos);
  // Searching backwards from position 0 can only match at the start, so this is a prefix check.
  // The expected text ends in a comma because more fields follow. The order is not alphabetical,
  // so toJson has to keep the order in which fields are added.
  EXPECT_EQ(line.rfind(R"({"level":4,"job":2,"result":"task missed","coins":0,"dishes":0,"thumbs":0,)"
                       R"("customers_served":0,"customers_lost":0,"game_seconds":52.87,"wall_ms":12.3,)",
                       0),
            0u)
      << line;
}

}  // namespace
}  // namespace app::bot
