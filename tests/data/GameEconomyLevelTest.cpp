/*
 * Runs GameEconomy on small level tables written to a temporary assets folder and checks which job
 * it selects, what it reads and what it refuses. Started builds the world, adds the economy and
 * runs one frame, after which level 43 job 1 is selected if the table is readable. Tests then call
 * initializeData with a level and a job number counted from 1. A refused selection keeps the
 * previous job's values and logs the reason. The economy is a singleton, so each world is gone
 * before the next economy is made.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "data/LevelTableCache.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/testing/LogCapture.h"
#include "tests/data/DataTestSupport.h"

namespace {

using datatest::job;
using datatest::jobOf;
using datatest::json;
using datatest::WorldWithTable;
using Orders = std::vector<std::string>;

// An economy started on a world whose "GameData" is the given table.
struct Started {
  // The table is written to disk here, so a test must finish editing its JSON before constructing
  // this.
  explicit Started(const json& gameData) : world(gameData) {
    economy = &world->world().createObject("Economy").addComponent<GameEconomy>();
    world->advanceFrames(1);
  }
  WorldWithTable world;
  // Points into `world`, which owns the component; valid only while this object lives.
  GameEconomy* economy = nullptr;
};

TEST(GameEconomyLevels, StartUpSelectsLevel43Job1AndWritesTheFirstValues) {
  json t = datatest::table();
  // Plain jobs ask for 30 coins, so 77 can only come from this record.
  jobOf(t, 43, 1)["Coins"] = 77;
  Started s(t);
  EXPECT_EQ(GameEconomy::instance.get(), s.economy);
  EXPECT_EQ(s.economy->levelNumber, 43);
  EXPECT_EQ(s.economy->subLevelNumber, 0);
  EXPECT_EQ(s.economy->targetCoins, 77);
  auto& prefs = s.world->prefs();
  // The store starts empty, so this counts exactly the values the economy writes on its first
  // frame. Adding or removing a first value changes it here and in the broken-table test.
  EXPECT_EQ(prefs.toJson().size(), 27u);
  for (const std::string& key : {GameConstants::levelNumber, GameConstants::keyValue,
                                 GameConstants::coinsUpgradedKey(GameConstants::upgradeTable1JuicerMachine),
                                 GameConstants::noBurnBoostFirstUse}) {
    EXPECT_TRUE(prefs.hasKey(key)) << key;
    // The fallback of 1 tells a stored 0 from an absent key.
    EXPECT_EQ(prefs.getInt(key, 1), 0) << key;
  }
}

TEST(GameEconomyLevels, FirstValuesLeaveStoredOnesAlone) {
  WorldWithTable world(datatest::table());
  world->prefs().setInt(GameConstants::levelNumber, 12);
  world->world().createObject("Economy").addComponent<GameEconomy>();
  world->advanceFrames(1);
  EXPECT_EQ(world->prefs().getInt(GameConstants::levelNumber), 12);
  // First values are filled in key by key: one stored key does not stop the others from being
  // written.
  EXPECT_EQ(world->prefs().getInt(GameConstants::keyValue, 1), 0);
}

TEST(GameEconomyLevels, SelectingAJobReadsItsRecord) {
  json t = datatest::table();
  json& record = jobOf(t, 5, 3);
  record = {{"Time", 90},
            {"Dishes", 12},
            {"Thumbs Up", 4},
            {"Coins", 0},
            {"Key", 0},
            {"Customer Time", 35},
            {"Side Target Number", 2},
            {"GP_NO", 3},
            {"Unlock Items", {4, 1}},
            {"Customers", {{{"Order 2", "T4_B1"}, {"Order 1", "T4_A1"}}, {{"Order 1", "T4_A2"}}}}};
  Started s(t);
  // Job 3 is read from root[0][5][2][0] and kept as subLevelNumber 2, since that field counts from
  // 0.
  s.economy->initializeData(5, 3);
  const GameEconomy& e = *s.economy;
  EXPECT_EQ(e.levelNumber, 5);
  EXPECT_EQ(e.subLevelNumber, 2);
  EXPECT_EQ(e.targetTime, 90);
  EXPECT_EQ(e.targetDishes, 12);
  EXPECT_EQ(e.targetThumbsUp, 4);
  EXPECT_EQ(e.targetCoins, 0);
  EXPECT_EQ(e.targetKeys, 0);
  EXPECT_EQ(e.targetCustomerTime, 35);
  EXPECT_EQ(e.sideTarget, 2);
  EXPECT_EQ(e.gpNumber, 3);
  EXPECT_EQ(e.unlockItemNumbers, (std::vector<int>{4, 1}));
  ASSERT_EQ(e.totalCustomerOfLevel, 2);
  ASSERT_EQ(e.levelDataList.size(), 2u);
  // Members are read by number, whatever their order in the record.
  EXPECT_EQ(*e.levelDataList[0], (Orders{"T4_A1", "T4_B1"}));
  EXPECT_EQ(*e.levelDataList[1], (Orders{"T4_A2"}));
}

TEST(GameEconomyLevels, KeyNumberIsTheLastJobThatWinsTheKeyAndNoneWhenNoJobDoes) {
  struct Case {
    std::vector<int> keys;
    int expected;
  };
  // The expected number is the index, from 0, of the last job with a key. Keys 1, 0, 1 give 2,
  // because the later job replaces index 0; with no key at all the result is -1.
  const std::vector<Case> cases = {{{1, 0, 1}, 2}, {{0, 1, 0}, 1}, {{1}, 0}, {{0, 0, 0}, -1}};
  json t = datatest::table();
  for (std::size_t i = 0; i < cases.size(); ++i) {
    json jobs = json::array();
    for (int key : cases[i].keys) jobs.push_back(json::array({job(key)}));
    // Replaces the whole level, so the number of jobs also varies: the third case has a single
    // job.
    t[0][static_cast<int>(i) + 1] = jobs;
  }
  Started s(t);
  // The last case follows a level whose key job was 0: the scan must not carry it over.
  for (std::size_t i = 0; i < cases.size(); ++i) {
    s.economy->initializeData(static_cast<int>(i) + 1, 1);
    EXPECT_EQ(s.economy->keyNumber, cases[i].expected) << "level " << i + 1;
  }
}

TEST(GameEconomyLevels, AnEmptyUnlockListGivesNoUnlocks) {
  json t = datatest::table();
  jobOf(t, 2, 1)["Unlock Items"] = {3};
  Started s(t);
  s.economy->initializeData(2, 1);
  EXPECT_EQ(s.economy->unlockItemNumbers.size(), 1u);
  // The previous selection left one entry, so a reader that appended without clearing would fail
  // here.
  s.economy->initializeData(3, 1);
  EXPECT_TRUE(s.economy->unlockItemNumbers.empty());
}

TEST(GameEconomyLevels, OrderListsStayValidForTheirHoldersAfterANewSelection) {
  json t = datatest::table();
  jobOf(t, 7, 2)["Customers"] = {{{"Order 1", "T2_B3"}}, {{"Order 1", "T2_C1"}, {"Order 2", "T2_D1"}}};
  Started s(t);
  s.economy->initializeData(7, 2);
  // Taken before the next selection, as a customer still waiting for its order would hold it.
  const GameEconomy::CustomerOrder held = s.economy->levelDataList[1];
  // Level 8 has one customer, so index 1 no longer exists in the list; the held order must outlive
  // that.
  s.economy->initializeData(8, 1);
  EXPECT_EQ(s.economy->levelDataList.size(), 1u);
  EXPECT_EQ(*held, (Orders{"T2_C1", "T2_D1"}));
}

// Each damage to level 9 job 1; selecting it must keep level 43's job whole and say why.
TEST(GameEconomyLevels, AJobThatCannotBeReadWholeLeavesThePreviousJobSelected) {
  // The lambdas capture nothing, so they convert to a plain function pointer that edits the record
  // in place.
  struct Case {
    const char* name;
    void (*damage)(json&);
    const char* reason;
  };
  // Each reason is a fragment looked for in the log. Plain jobs already have one customer, so an
  // appended one is reported as customer 2. The too large value is 2^32, which would become 0 if
  // cut to 32 bits. "Thumbs up" is added beside the correct "Thumbs Up", so only the unknown name
  // can cause the refusal.
  const std::vector<Case> cases = {
      {"missing member", [](json& r) { r.erase("Customer Time"); }, "missing \"Customer Time\""},
      {"float", [](json& r) { r["Coins"] = 12.5; }, "\"Coins\" is not a 32-bit integer"},
      {"numeric text", [](json& r) { r["Time"] = "60"; }, "\"Time\" is not a 32-bit integer"},
      {"boolean", [](json& r) { r["Key"] = true; }, "\"Key\" is not a 32-bit integer"},
      {"too large", [](json& r) { r["Coins"] = 4294967296LL; }, "\"Coins\" is not a 32-bit integer"},
      {"unknown restaurant", [](json& r) { r["GP_NO"] = 7; }, "\"GP_NO\" is 7, expected 0 to 3"},
      {"unknown side target", [](json& r) { r["Side Target Number"] = -1; }, "\"Side Target Number\" is -1"},
      {"typo member", [](json& r) { r["Thumbs up"] = 1; }, "unknown member \"Thumbs up\""},
      {"unlock text", [](json& r) { r["Unlock Items"] = {"1"}; }, "\"Unlock Items\" holds a value"},
      {"customers object", [](json& r) { r["Customers"] = json::object(); }, "\"Customers\" is not a list"},
      {"order gap",
       [](json& r) {
         r["Customers"].push_back({{"Order 1", "T2_A1"}, {"Order 3", "T2_A2"}});
       },
       "customer 2: missing \"Order 2\""},
      {"order number",
       [](json& r) {
         r["Customers"].push_back({{"Order 1", 5}});
       },
       "customer 2: \"Order 1\" is not a string"},
      {"four orders",
       [](json& r) {
         r["Customers"].push_back({{"Order 1", "a"}, {"Order 2", "b"}, {"Order 3", "c"}, {"Order 4", "d"}});
       },
       "customer 2: has 4 members"},
      {"empty customer", [](json& r) { r["Customers"].push_back(json::object()); },
       "customer 2: has 0 members"},
  };
  for (const auto& c : cases) {
    json t = datatest::table();
    // Two customers and 43 coins differ from the plain job's one and 30, so values leaking in from
    // the refused job would show.
    jobOf(t, 43, 1)["Customers"] = {{{"Order 1", "T2_B1"}}, {{"Order 1", "T2_B2"}}};
    jobOf(t, 43, 1)["Coins"] = 43;
    c.damage(jobOf(t, 9, 1));
    Started s(t);
    // Capturing starts after start-up, so the log holds only what the selection says.
    engine::test::LogCapture log;
    s.economy->initializeData(9, 1);
    EXPECT_EQ(s.economy->levelNumber, 43) << c.name;
    EXPECT_EQ(s.economy->targetCoins, 43) << c.name;
    EXPECT_EQ(s.economy->totalCustomerOfLevel, 2) << c.name;
    EXPECT_EQ(s.economy->levelDataList.size(), 2u) << c.name;
    EXPECT_NE(log.joined().find(c.reason), std::string::npos) << c.name << ": " << log.joined();
  }
}

TEST(GameEconomyLevels, AbsentLevelsAndJobsAreRefusedTheSameWay) {
  json t = datatest::table();
  // An object where level 10's list of jobs belongs.
  t[0][10] = json::object();
  Started s(t);
  // In turn: the empty list at index 0, a level past the last, a fourth job of three, job 0 (which
  // would be index -1), and the level that is not a list.
  for (auto [level, jobNumber] : std::vector<std::pair<int, int>>{{0, 1}, {44, 1}, {5, 4}, {5, 0}, {10, 1}}) {
    engine::test::LogCapture log;
    s.economy->initializeData(level, jobNumber);
    EXPECT_EQ(s.economy->levelNumber, 43);
    // One error for each refusal: neither silence nor a cascade of follow-up messages.
    EXPECT_EQ(log.errors().size(), 1u) << level << "/" << jobNumber;
  }
}

TEST(GameEconomyLevels, AMissingOrBrokenTableStopsCleanlyAndStillWritesTheFirstValues) {
  struct Case {
    const char* name;
    json gameData;
    const char* reason;
  };
  // WorldWithTable writes no file for null and writes a string as raw text, which is how the
  // cut-off JSON reaches the reader.
  const std::vector<Case> cases = {
      {"missing", nullptr, "the level table is missing"},
      {"not JSON", "[[ [], [ [ {\"Time\": ", "not valid JSON"},
      {"no level list", json::object(), "the root is not a non-empty list"},
      {"levels not a list", json::array({json::object()}), "root[0], the level list, is not a list"},
  };
  for (const auto& c : cases) {
    // The capture must precede Started here, because the table is read during its first frame.
    engine::test::LogCapture log;
    Started s(c.gameData);
    EXPECT_FALSE(s.economy->hasLevelTable()) << c.name;
    EXPECT_NE(log.joined().find(c.reason), std::string::npos) << c.name << ": " << log.joined();
    EXPECT_EQ(s.world->prefs().toJson().size(), 27u) << c.name;
    s.economy->initializeData(1, 1);
    // No job was ever selected, so the level stays at its initial 0, even after an explicit
    // request.
    EXPECT_EQ(s.economy->levelNumber, 0) << c.name;
    EXPECT_TRUE(s.economy->levelDataList.empty()) << c.name;
  }
}

// Reads the selected level on its first frame, as a kitchen's controller does; kept across loads
// like the economy, so only the execution order puts the economy first.
struct FirstFrameReader : engine::Component {
  // Stays -1 if start() never ran or found no economy, so neither case passes for a level.
  int levelSeen = -1;
  void start() override { levelSeen = GameEconomy::instance ? GameEconomy::instance->levelNumber : -1; }
};

TEST(GameEconomyLevels, ComponentsOfTheSameSceneSeeTheJobOnTheirFirstFrame) {
  WorldWithTable world(datatest::table());
  // Created before the economy, so creation order alone would start the reader too early.
  auto& readerObject = world->world().createObject("Reader");
  world->world().keepAcrossLoads(readerObject);
  auto& reader = readerObject.addComponent<FirstFrameReader>();
  world->world().createObject("Economy").addComponent<GameEconomy>();
  world->advanceFrames(1);
  EXPECT_EQ(reader.levelSeen, 43);
}

TEST(GameEconomyLevels, ALaterEconomyDestroysItselfAndTheFirstKeepsItsJob) {
  Started s(datatest::table());
  // Not the start-up job, so a second economy that reselected level 43 on the first would be
  // noticed.
  s.economy->initializeData(5, 2);
  auto& second = s.world->world().createObject("Economy 2").addComponent<GameEconomy>();
  // Lets the test ask whether the component still exists after it has destroyed itself.
  engine::Ref<GameEconomy> secondRef(second);
  s.world->advanceFrames(2);
  EXPECT_FALSE(secondRef);
  EXPECT_EQ(GameEconomy::instance.get(), s.economy);
  EXPECT_EQ(s.economy->levelNumber, 5);
  EXPECT_TRUE(s.world->world().keptAcrossLoads(s.economy->gameObject()));
}

}  // namespace

namespace {

// What an economy read on a world of its own whose level table store is `cache` (one economy at a
// time: the economy is a singleton).
struct SharedRead {
  // Shared ownership keeps the table alive after its world is gone. While a test holds it, its
  // address cannot be reused, which makes comparing pointers meaningful.
  std::shared_ptr<const LevelTable> table;
  int coins = 0;
};

SharedRead readSharing(const json& gameData, const LevelTableCache& cache) {
  // Destroyed on return, which ends this economy before the next call creates another.
  WorldWithTable world(gameData);
  // The world gets its own copy of the cache object; copies share one store, as the equal table
  // pointers in the test below show.
  world->world().setService<LevelTableCache>(std::make_unique<LevelTableCache>(cache));
  auto& economy = world->world().createObject("Economy").addComponent<GameEconomy>();
  world->advanceFrames(1);
  return {economy.orderData, economy.targetCoins};
}

}  // namespace

TEST(GameEconomyLevels, GamesSharingAStoreParseTheTableOnceWhileItReadsTheSame) {
  const LevelTableCache cache;
  json t = datatest::table();
  jobOf(t, 43, 1)["Coins"] = 77;
  const SharedRead first = readSharing(t, cache);
  ASSERT_TRUE(first.table);
  const SharedRead again = readSharing(t, cache);
  // The same address means the second world was handed the first one's table instead of parsing
  // its own.
  EXPECT_EQ(again.table.get(), first.table.get());
  EXPECT_EQ(again.coins, 77);

  // An edited table is read afresh, and a damaged one is refused rather than served from the store.
  jobOf(t, 43, 1)["Coins"] = 12;
  const SharedRead edited = readSharing(t, cache);
  EXPECT_NE(edited.table.get(), first.table.get());
  EXPECT_EQ(edited.coins, 12);

  engine::test::LogCapture log;
  // The store still has good tables from the earlier reads, yet none may stand in for text that
  // does not parse.
  EXPECT_FALSE(readSharing(std::string("[[ [], [ [ {\"Time\": "), cache).table);
  EXPECT_NE(log.joined().find("not valid JSON"), std::string::npos) << log.joined();
}
