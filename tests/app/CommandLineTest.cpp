/*
 * Checks how command line arguments become options or an error message. The early tests cover
 * accepted input: single flags, defaults for a missing level or job, ranges for the headless bot,
 * and flags that imply or override others. A table of refused inputs follows, each with a piece of
 * text its message must contain. The last test looks for flags and other words in the help text.
 * All but the help text test go through the small parse helper, and nothing here starts the app.
 */
#include <gtest/gtest.h>

#include <optional>

#include "app/CommandLine.h"

namespace app {
namespace {

// Taking a vector by value lets the tests write their arguments as a braced list.
CommandLine::Result parse(std::vector<std::string> args) { return CommandLine::parse(args); }

TEST(CommandLine, ReadsEveryFlag) {
  // The seed is 2^64 - 1, the largest a 64-bit unsigned number holds; the error cases refuse the
  // next one up. --frames=120 tries the form with an equals sign beside the form with a space.
  const auto r = parse({"--data-dir", "/tmp/save", "--scene", "Main Menu", "--seed", "18446744073709551615",
                        "--frames=120", "--screenshot", "shot.png", "--software"});
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_EQ(r.options.dataDir, std::filesystem::path("/tmp/save"));
  EXPECT_EQ(r.options.scene, "Main Menu");
  EXPECT_EQ(r.options.seed, UINT64_MAX);
  EXPECT_EQ(r.options.frames, 120);
  EXPECT_EQ(r.options.screenshot, std::filesystem::path("shot.png"));
  EXPECT_TRUE(r.options.software);
  // A screenshot or the software flag doesn't turn headless on by itself, unlike --script further
  // down.
  EXPECT_FALSE(r.options.headless);

  // Level 90 and job 3 are the highest accepted; the error cases refuse level 91 and job 4.
  const auto job = parse({"--level", "90", "--job", "3", "--headless"});
  ASSERT_TRUE(job.ok()) << job.error;
  EXPECT_EQ(job.options.level, 90);
  EXPECT_EQ(job.options.job, 3);
  EXPECT_TRUE(job.options.headless);
  // A level and a job alone don't switch the bot on.
  EXPECT_FALSE(job.options.bot);

  const auto bot = parse({"--headless", "--level", "4", "--job", "2", "--bot", "--bot-delay", "0.7"});
  ASSERT_TRUE(bot.ok()) << bot.error;
  EXPECT_TRUE(bot.options.bot);
  // botDelay is optional, so it is dereferenced to compare the number.
  EXPECT_DOUBLE_EQ(*bot.options.botDelay, 0.7);
  // In a window too, where a person can watch it.
  EXPECT_TRUE(parse({"--level", "1", "--job", "1", "--bot"}).ok());

  const auto campaign = parse({"--headless", "--bot", "--campaign", "1-11"});
  ASSERT_TRUE(campaign.ok()) << campaign.error;
  EXPECT_EQ(campaign.options.campaign, std::make_pair(1, 11));
  // Equal ends are a valid campaign of one level, while a lone 5 is refused in the error cases.
  EXPECT_EQ(parse({"--bot", "--campaign=90-90"}).options.campaign, std::make_pair(90, 90));

  // The value starts with a dash and still has to be read as the clock's value, not as another
  // flag. Comparing with ShiftedClock::parse keeps the clock's own format out of this test.
  EXPECT_EQ(parse({"--clock", "-2h"}).options.clock, engine::ShiftedClock::parse("-2h"));
  EXPECT_EQ(parse({"--clock=2024-05-01T12:00"}).options.clock,
            engine::ShiftedClock::parse("2024-05-01T12:00"));

  const auto window = parse({"--fullscreen", "--verbose"});
  ASSERT_TRUE(window.ok()) << window.error;
  EXPECT_TRUE(window.options.fullscreen);
  EXPECT_TRUE(window.options.verbose);
}

// Half of the level and job pair means the other half's first; nothing at all leaves the choice
// to the app (the game's own start).
TEST(CommandLine, TheJobDefaultsToTheFirstOfWhatIsMissing) {
  // An empty optional means that parsing must leave the choice open, which is different from
  // choosing 1.
  struct Case {
    std::vector<std::string> args;
    std::optional<int> level, job;
  };
  const Case cases[] = {
      {{}, std::nullopt, std::nullopt},
      {{"--headless", "--frames", "5"}, std::nullopt, std::nullopt},
      {{"--job", "2"}, 1, 2},
      {{"--level", "5"}, 5, 1},
      {{"--bot"}, 1, 1},
      {{"--bot", "--job=3"}, 1, 3},
      {{"--level", "7", "--job", "2"}, 7, 2},
      // The campaign takes its levels from the map, not from a job.
      {{"--bot", "--campaign", "1-11"}, std::nullopt, std::nullopt},
  };
  // The arguments are printed on a mismatch, because the loop gives its cases no names of their
  // own.
  for (const Case& c : cases) {
    const auto r = parse(c.args);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.options.level, c.level) << ::testing::PrintToString(c.args);
    EXPECT_EQ(r.options.job, c.job) << ::testing::PrintToString(c.args);
  }
}

// The headless bot plays ranges: each flag's first in the usual field, its last beside it.
TEST(CommandLine, TheHeadlessBotTakesRangesOfLevelsJobsAndSeeds) {
  // Mixes the two ways of giving a value, so ranges are tried with a space and with an equals
  // sign.
  const auto r = parse({"--headless", "--bot", "--level", "11-30", "--job=1-3", "--seed", "5-9"});
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_TRUE(r.options.botJobs());
  // Pairing the optionals checks both ends in one comparison, and an end that was not set fails
  // it.
  EXPECT_EQ(std::make_pair(r.options.level, r.options.lastLevel),
            std::make_pair(std::optional(11), std::optional(30)));
  EXPECT_EQ(std::make_pair(r.options.job, r.options.lastJob),
            std::make_pair(std::optional(1), std::optional(3)));
  EXPECT_EQ(r.options.seed, 5u);
  EXPECT_EQ(r.options.lastSeed, 9u);
  // A range of one is a range; a single value is not.
  EXPECT_TRUE(parse({"--headless", "--bot", "--job", "2-2"}).options.botJobs());
  // Single values leave botJobs() false even with --headless and --bot, so the range decides it
  // and not the two flags.
  EXPECT_FALSE(parse({"--headless", "--bot", "--job", "2", "--seed", "4"}).options.botJobs());
}

TEST(CommandLine, AScriptRunsHeadless) {
  const auto r = parse({"--script", "run.txt"});
  ASSERT_TRUE(r.ok());
  // Only --script was given, so headless must come from it.
  EXPECT_TRUE(r.options.headless);
  EXPECT_EQ(r.options.script, std::filesystem::path("run.txt"));
}

TEST(CommandLine, HelpWinsOverEverythingElse) {
  // In the last list the unknown flag stands before --help, so parsing can't stop at the first
  // error it meets.
  for (const auto& args : std::vector<std::vector<std::string>>{{"--help"}, {"-h"}, {"--bogus", "--help"}}) {
    const auto r = parse(args);
    EXPECT_TRUE(r.ok());
    EXPECT_TRUE(r.options.help);
  }
}

// mentions is a part of the expected message, not the whole of it.
struct BadCase {
  std::vector<std::string> args;
  const char* mentions;
};

class CommandLineErrors : public ::testing::TestWithParam<BadCase> {};

TEST_P(CommandLineErrors, AreRefusedWithAMessage) {
  const auto r = parse(GetParam().args);
  EXPECT_FALSE(r.ok());
  // Searching for the part lets the rest of the message change, and a refusal for some other
  // reason still fails.
  EXPECT_NE(r.error.find(GetParam().mentions), std::string::npos) << r.error;
}

// Several cases sit just outside a limit: seed 2^64, 0 frames, level 91, job 4 and campaigns from
// 0 or up to 91. Others have reversed ends, as 11-1, or a missing one, as 1-. A value with
// trailing letters, such as 12abc or 0.7s, is refused whole rather than read up to the letters.
// nan has its own case because it is neither below nor above any limit, so a plain range test can
// miss it. The rest are flags that can't be combined, or that lack the flag they depend on.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineErrors,
    ::testing::Values(
        BadCase{{"--fly"}, "unknown flag --fly"}, BadCase{{"stray"}, "unexpected argument stray"},
        BadCase{{"--seed"}, "--seed needs a value"}, BadCase{{"--seed", "-1"}, "bad value for --seed"},
        BadCase{{"--seed", "12abc"}, "bad value for --seed"},
        BadCase{{"--seed", "18446744073709551616"}, "bad value for --seed"},
        BadCase{{"--frames", "0"}, "bad value for --frames"},
        BadCase{{"--level", "91", "--job", "1"}, "bad value for --level"},
        BadCase{{"--level", "3", "--job", "4"}, "bad value for --job"},
        BadCase{{"--job", "1", "--job", "2"}, "given twice"},
        BadCase{{"--scene", ""}, "bad value for --scene"},
        BadCase{{"--seed", "1", "--seed", "2"}, "given twice"}, BadCase{{"--headless=yes"}, "takes no value"},
        BadCase{{"--headless", "--screenshot", "a.png"}, "cannot go with --headless"},
        BadCase{{"--script", "s.txt", "--screenshot", "a.png"}, "cannot go with --script"},
        BadCase{{"--script", "s.txt", "--frames", "3"}, "--frames does not go with --script"},
        BadCase{{"--scene", "Demo", "--level", "1", "--job", "1"}, "give one"},
        BadCase{{"--bot", "--scene", "Demo"}, "--bot plays a job in its kitchen"},
        BadCase{{"--fullscreen", "--headless"}, "--fullscreen is for the window"},
        BadCase{{"--fullscreen", "--script", "s.txt"}, "--fullscreen is for the window"},
        BadCase{{"--fullscreen", "--screenshot", "a.png"}, "--fullscreen does not go with --screenshot"},
        BadCase{{"--verbose=1"}, "takes no value"},
        BadCase{{"--bot", "--level", "1", "--job", "1", "--script", "s.txt"}, "give one"},
        BadCase{{"--level", "1", "--job", "1", "--bot-delay", "1"}, "--bot-delay goes with --bot"},
        BadCase{{"--level", "1", "--job", "1", "--bot", "--bot-delay", "-0.5"}, "bad value for --bot-delay"},
        BadCase{{"--level", "1", "--job", "1", "--bot", "--bot-delay", "61"}, "bad value for --bot-delay"},
        BadCase{{"--level", "1", "--job", "1", "--bot", "--bot-delay", "nan"}, "bad value for --bot-delay"},
        BadCase{{"--level", "1", "--job", "1", "--bot", "--bot-delay", "0.7s"}, "bad value for --bot-delay"},
        BadCase{{"--bot", "--campaign", "11-1"}, "bad value for --campaign"},
        BadCase{{"--bot", "--campaign", "0-3"}, "bad value for --campaign"},
        BadCase{{"--bot", "--campaign", "1-91"}, "bad value for --campaign"},
        BadCase{{"--bot", "--campaign", "5"}, "bad value for --campaign"},
        BadCase{{"--bot", "--campaign", "1-"}, "bad value for --campaign"},
        BadCase{{"--campaign", "1-11"}, "--campaign goes with --bot"},
        BadCase{{"--bot", "--campaign", "1-11", "--level", "3"}, "cannot go with --level or --job"},
        BadCase{{"--bot", "--campaign", "1-11", "--scene", "Demo"}, "--campaign starts on the level map"},
        BadCase{{"--clock", "tomorrow"}, "bad value for --clock"},
        BadCase{{"--headless", "--bot", "--level", "10-1"}, "bad value for --level"},
        BadCase{{"--headless", "--bot", "--level", "1-91"}, "bad value for --level"},
        BadCase{{"--headless", "--bot", "--job", "0-3"}, "bad value for --job"},
        BadCase{{"--headless", "--bot", "--seed", "9-"}, "bad value for --seed"},
        BadCase{{"--bot", "--level", "1-10"}, "without a window (--headless --bot)"},
        BadCase{{"--headless", "--seed", "1-3"}, "without a window (--headless --bot)"}));

// The list is kept by hand, so a new flag is checked only once it is added here. It also holds
// words that are not flags, such as PANQUETTE_CLOCK, F11 and tap, which the help must mention too.
TEST(CommandLine, HelpNamesEveryFlag) {
  const std::string help = CommandLine::help();
  for (const char* flag : {"--data-dir",
                           "--scene",
                           "--seed",
                           "--headless",
                           "--screenshot",
                           "--frames",
                           "--script",
                           "--level",
                           "--job",
                           "--bot",
                           "--bot-delay",
                           "--campaign",
                           "--software",
                           "--fullscreen",
                           "--verbose",
                           "--clock",
                           "PANQUETTE_CLOCK",
                           "F11",
                           "--help",
                           "advance",
                           "tap",
                           "back",
                           "dump",
                           "prefs"}) {
    // EXPECT lets the loop go on, so one run reports all the missing words, each by name.
    EXPECT_NE(help.find(flag), std::string::npos) << flag;
  }
}

}  // namespace
}  // namespace app
