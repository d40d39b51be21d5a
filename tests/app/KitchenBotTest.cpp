// The bot plays shipped jobs through the tap queue alone, at full speed and at a human pace. The
// full sweep of levels 1 to 30 is tools/bot_sweep.sh; this is its sample.
#include <gtest/gtest.h>

#include "app/GameApp.h"
#include "app/KitchenLauncher.h"
#include "app/bot/BotRunner.h"
#include "engine/testing/TempDir.h"
#include "services/analytics/AnalyticsManager.h"

namespace app::bot {
namespace {

using engine::test::TempDir;

struct Sample {
  int level;
  int job;
  double tapDelay;
  const char* why;
};

class BotSample : public ::testing::TestWithParam<Sample> {
 protected:
  void SetUp() override { AnalyticsManager::resetForTests(); }
  void TearDown() override { AnalyticsManager::resetForTests(); }
};

std::string sampleName(const ::testing::TestParamInfo<Sample>& info) {
  return "L" + std::to_string(info.param.level) + "J" + std::to_string(info.param.job) +
         (info.param.tapDelay > 0 ? "Paced" : "FullSpeed");
}

TEST_P(BotSample, WinsTheJobOnAFreshSave) {
  const Sample& s = GetParam();
  TempDir save;
  GameApp::Config config;
  config.dataDir = save.path();
  config.seed = 11;
  GameApp game(std::move(config));
  std::string error;
  ASSERT_TRUE(KitchenLauncher::open(game, s.level, s.job, error)) << error;

  BotRunner::Options options;
  options.tapDelay = s.tapDelay;
  const BotSummary summary = BotRunner::playHeadless(game, s.level, s.job, options);
  EXPECT_EQ(summary.result, "success") << s.why << ": " << summary.toJson().dump();
  EXPECT_GT(summary.customersServed, 0);
  EXPECT_GT(summary.taps, 0);
  EXPECT_GT(summary.gameSeconds, 10.0);
  EXPECT_EQ(summary.level, s.level);
  EXPECT_EQ(summary.job, s.job);
}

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

TEST(BotRunner, AKitchenItDoesNotKnowIsReportedNotPlayed) {
  TempDir save;
  GameApp::Config config;
  config.dataDir = save.path();
  GameApp game(std::move(config));
  std::string error;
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
  s.gameSeconds = 52.870000000001;
  s.wallMilliseconds = 12.34;
  const std::string line = s.toJson().dump();
  EXPECT_EQ(line.find('\n'), std::string::npos);
  EXPECT_EQ(line.rfind(R"({"level":4,"job":2,"result":"task missed","coins":0,"dishes":0,"thumbs":0,)"
                       R"("customers_served":0,"customers_lost":0,"game_seconds":52.87,"wall_ms":12.3,)",
                       0),
            0u)
      << line;
}

}  // namespace
}  // namespace app::bot
