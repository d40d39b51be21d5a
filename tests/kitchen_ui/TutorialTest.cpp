// The tutorial: the hint overlay, and the step table checked by properties over all of it and by
// three chains written out.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "KitchenUiFixture.h"
#include "data/GameConstants.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/services/TextResources.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempDir.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kitchen/Tutorial.h"
#include "kitchen/TutorialStepTable.h"

namespace kitchen_ui {
namespace {

using Table = TutorialStepTable;

// The fixture kitchen's tutorial, read back as a player sees it.
struct Overlay {
  KitchenUi k;
  Overlay() { k.play({.coins = 100, .customers = 6}); }

  Tutorial& tutorial() { return k.tutorial(); }
  // An index past the list throws, and a destroyed target reads as null, so call this only for
  // targets that still exist.
  engine::GameObject& target(int i) { return *tutorial().objectsForTutorial.at(static_cast<std::size_t>(i)); }
  engine::GameObject& bar() { return *k.find("/Tutorial/Bar"); }
  engine::GameObject& hand() { return *k.find("/Tutorial/Hand"); }
  engine::GameObject& bg() { return *k.find("/Tutorial/Bg"); }
  std::string barText() { return k.text("/Tutorial/Bar/Text"); }
  bool takesTaps(int i) { return target(i).getComponent<engine::Image>()->raycastTarget(); }

  // Sends an id; returns the hint it showed as (text, target index), or ("", -1) for none.
  std::pair<std::string, int> send(const std::string& id) {
    // Earlier sounds are dropped so that an itemThrow found below belongs to this id.
    k.takeSounds();
    // Text and backdrop are put out of place first, so that what the previous hint left behind
    // cannot pass for a new one.
    k.t().component<engine::Text>("/Tutorial/Bar/Text")->setText("");
    bg().setPosition({9999, 9999});
    tutorial().sendIDForTutorial(id);
    const auto sounds = k.takeSounds();
    // The sound is the sign that a hint was shown. Without it the id was ignored, whatever the
    // overlay looks like.
    if (std::count(sounds.begin(), sounds.end(), "itemThrow") == 0) return {"", -1};
    for (int i = 0; i < static_cast<int>(tutorial().objectsForTutorial.size()); ++i) {
      // The target is recognised by the backdrop's position. Targets must therefore stand in
      // different places, or the lowest index wins.
      if (target(i).position() == bg().position()) return {barText(), i};
    }
    // A hint whose backdrop sits on no target gives -2, which matches neither a real index nor the
    // -1 for no hint.
    return {barText(), -2};
  }
  // A later scene: the kitchen is loaded again; the store keeps what the last one wrote.
  void nextScene() { ASSERT_TRUE(k.loadKitchen()); }
  void freshStore() {
    // The store is emptied before the kitchen loads, so the new scene's tutorial starts without
    // any key.
    k.t().prefs().deleteAll();
    nextScene();
  }
};

Table realTable() {
  engine::TextResources resources({engine::TextResources::defaultAssetsRoot()});
  Table table = Table::load(&resources);
  // An empty table would let the loops over its chains pass without checking anything. EXPECT is
  // used because ASSERT cannot stand in a function that returns a value.
  EXPECT_FALSE(table.empty()) << "the shipped step table must load";
  return table;
}

// --- The step table, by properties -----------------------------------------------------------

TEST(TutorialStepTable, EveryEntryIsWellFormedForItsRestaurant) {
  const Table table = realTable();
  // The sizes are fixed here, so adding or removing an entry in the table means changing these
  // numbers too.
  EXPECT_EQ(table.chains().size(), 24u);
  EXPECT_EQ(table.oneShots().size(), 11u);
  EXPECT_EQ(table.sideTargetTarget(), 13);
  std::set<std::string> ids;
  // The digit after the T is the restaurant, and each restaurant has its own highest target: T1
  // ids may go up to 12, T2 to 13 and the rest to 22.
  auto maxTarget = [](const std::string& id) { return id[1] == '1' ? 12 : id[1] == '2' ? 13 : 22; };
  for (const auto& chain : table.chains()) {
    // Must stop the test on failure, because maxTarget reads the id's second character.
    ASSERT_TRUE(chain.id.size() >= 5 && chain.id[0] == 'T' && chain.id[1] >= '1' && chain.id[1] <= '3')
        << chain.id;
    // The same set goes on to take the one-shot ids, so an id may not appear in both lists either.
    EXPECT_TRUE(ids.insert(chain.id).second) << chain.id;
    EXPECT_GE(chain.steps.size(), 3u) << chain.id;
    // Starts with the completion key, so a step that reuses it is caught as well. Two steps with
    // one key would count as shown together. Keys are compared within a chain only.
    std::set<std::string> keys{chain.completionKey};
    for (const auto& step : chain.steps) {
      EXPECT_TRUE(keys.insert(step.key).second) << chain.id << " reuses " << step.key;
      EXPECT_LE(step.hint.target, maxTarget(chain.id)) << chain.id;
    }
    // Every dish chain ends on its plate or cup, or on the soup.
    const std::string& last = GameConstants::tutorialText[chain.steps.back().hint.text];
    EXPECT_TRUE(last == "Tap on plate." || last == "Tap on salad cup" || last == "Tap on Soop") << chain.id;
  }
  for (const auto& shot : table.oneShots()) {
    EXPECT_TRUE(ids.insert(shot.id).second) << shot.id;
    EXPECT_LE(shot.hint.target, maxTarget(shot.id)) << shot.id;
  }
}

TEST(TutorialStepTable, EveryChainShowsItsStepsInOrderAndThenNothing) {
  Overlay o;
  const Table table = realTable();
  for (const auto& chain : table.chains()) {
    SCOPED_TRACE(chain.id);
    // Every chain gets an empty store, so keys written by the chain before it cannot hide a step.
    o.freshStore();
    for (std::size_t s = 0; s < chain.steps.size(); ++s) {
      const auto& step = chain.steps[s];
      const auto hint = o.send(chain.id);
      EXPECT_EQ(hint.first, GameConstants::tutorialText[step.hint.text]) << "step " << s + 1;
      EXPECT_EQ(hint.second, step.hint.target) << "step " << s + 1;
      EXPECT_EQ(o.k.pref(step.key), 1);
      // The completion key is written with the last hint and not earlier: a chain of three steps
      // reads 0, 0, 1.
      EXPECT_EQ(o.k.pref(chain.completionKey), s + 1 == chain.steps.size() ? 1 : 0);
    }
    EXPECT_EQ(o.send(chain.id).second, -1);
    // The reload matters: a new scene starts an unfinished chain over, so this is where a
    // completed one could wrongly come back.
    o.nextScene();
    EXPECT_EQ(o.send(chain.id).second, -1) << "a completed chain never restarts";
  }
}

TEST(TutorialStepTable, AChainLeftUnfinishedStartsOverWithTheFirstHintOfALaterScene) {
  Overlay o;
  const Table table = realTable();
  for (const auto& chain : table.chains()) {
    SCOPED_TRACE(chain.id);
    o.freshStore();
    o.send(chain.id);
    // Two hints leave the chain unfinished, since every chain has at least three steps.
    o.send(chain.id);
    o.nextScene();
    // The first send of the new scene goes back to step 1 and writes that key again, while step
    // 2's key, written before the reload, has to read 0.
    EXPECT_EQ(o.send(chain.id).second, chain.steps[0].hint.target);
    EXPECT_EQ(o.k.pref(chain.steps[1].key), 0) << "the chain's later steps were cleared";
    // Within the scene it goes on where its keys stand.
    EXPECT_EQ(o.send(chain.id).second, chain.steps[1].hint.target);
  }
}

TEST(TutorialStepTable, OneShotAndSideTargetIdsShowOnceEver) {
  Overlay o;
  const Table table = realTable();
  for (const auto& shot : table.oneShots()) {
    SCOPED_TRACE(shot.id);
    o.freshStore();
    const auto hint = o.send(shot.id);
    EXPECT_EQ(hint.first, GameConstants::tutorialText[shot.hint.text]);
    EXPECT_EQ(hint.second, shot.hint.target);
    EXPECT_EQ(o.k.pref(shot.key), 1);
    EXPECT_EQ(o.send(shot.id).second, -1);
  }
  for (int n = 1; n <= 3; ++n) {
    // The number at the end of the id is also the index of the text and the ending of the stored
    // key: id 2 shows sideTargetText[2]. All three use target 13.
    const std::string id = "UseForSidetutprial" + std::to_string(n);
    SCOPED_TRACE(id);
    o.freshStore();
    const auto hint = o.send(id);
    EXPECT_EQ(hint.first, GameConstants::sideTargetText[n]);
    EXPECT_EQ(hint.second, 13);
    EXPECT_EQ(o.k.pref("RunTutorialForSideTarget_" + std::to_string(n)), 1);
    // Sends the id again in a new scene, which shows that the stored key, not the scene, holds the
    // hint back.
    o.nextScene();
    EXPECT_EQ(o.send(id).second, -1);
  }
}

TEST(TutorialStepTable, IdsOutsideTheTableChangeNothing) {
  Overlay o;
  o.freshStore();
  // The whole store is compared, so a key written under an unexpected name would be noticed too.
  const auto before = o.k.t().prefs().toJson();
  // Near misses: numbers just outside 1 to 3, a missing number, two digits, the wrong case and an
  // empty id. Each must be ignored, not matched by its beginning.
  for (const char* id : {"T3_A4", "T4_A1", "T1_A1_Click", "UseForSidetutprial0", "UseForSidetutprial4",
                         "UseForSidetutprial", "UseForSidetutprial12", "useForSidetutprial1", "", "t1_a1"}) {
    EXPECT_EQ(o.send(id).second, -1) << id;
  }
  EXPECT_EQ(o.k.t().prefs().toJson(), before);
  EXPECT_FALSE(o.tutorial().proceed);
}

// --- Three chains, literally -----------------------------------------------------------------

struct LiteralStep {
  std::string key;
  std::string text;
  int target;
};

// Compares a chain with values written out in the test, so a wrong entry in the table shows up
// here, while the property tests above take their expected values from that same table.
void expectChain(Overlay& o, const std::string& id, const std::string& completion,
                 const std::vector<LiteralStep>& steps) {
  SCOPED_TRACE(id);
  o.freshStore();
  for (std::size_t s = 0; s < steps.size(); ++s) {
    const auto hint = o.send(id);
    EXPECT_EQ(hint.first, steps[s].text) << "step " << s + 1;
    EXPECT_EQ(hint.second, steps[s].target) << "step " << s + 1;
    EXPECT_EQ(o.k.pref(steps[s].key), 1) << steps[s].key;
    EXPECT_EQ(o.k.pref(completion), s + 1 == steps.size() ? 1 : 0);
  }
  // One send more than there are steps, to show that the chain has ended.
  EXPECT_EQ(o.send(id).second, -1);
}

TEST(TutorialChains, SteakOfRestaurantOne) {
  Overlay o;
  expectChain(o, "T1_A1", "table1SteakToturialCompleted",
              {{"table1SteakTutorialPlayed", "Tap on steak.", 0},
               {"table1SteakStoveTutorialPlayed", "Tap on cooked steak.", 1},
               {"table1SteakPlateTutorialPlayed", "Tap on plate.", 2}});
}

TEST(TutorialChains, OctopusWithCucumberAndLemonOfRestaurantTwo) {
  Overlay o;
  // Two neighbouring steps share the text "Tap on cucumber", so only their targets, 9 and then 10,
  // tell them apart. Keys are compared as exact stored strings and must be kept letter for letter.
  expectChain(
      o, "T2_A3", "table2OctopusTomatoToturialCompleted",
      {{"table2OctopusTutorialPlayedisTable2OctopusTomatoTutorialPlayed", "Tap on fish.", 0},
       {"table2OctopusStoveTutorialPlayedisTable2OctopusTomatoTutorialPlayed", "Tap on cooked fish.", 1},
       {"isTable2OctopusCucumberTutorialPlayedisTable2OctopusTomatoTutorialPlayed", "Tap on cucumber", 9},
       {"isTable2OctopusCucumberTrayTutorialPlayedisTable2OctopusTomatoTutorialPlayed", "Tap on cucumber",
        10},
       {"isTable2OctopusTomatoTutorialPlayed", "Tap on lemones", 12},
       {"table2OctopusPlateTutorialPlayedisTable2OctopusTomatoTutorialPlayed", "Tap on plate.", 2}});
}

TEST(TutorialChains, SteamerSoupOfRestaurantThree) {
  Overlay o;
  // The last two steps both say "Tap on Soop" and differ in target, 7 and then 8.
  expectChain(o, "T3_B1", "table3SteamerToturialCompleted",
              {{"table3SteamerClickTutorialPlayed", "Tap on Steamer", 4},
               {"table3SoopClickTutorialPlayed", "Tap on Soop Bowl", 5},
               {"table3ChickenClickTutorialPlayed", "Tap on Chicken", 6},
               {"table3CookedSoopClickTutorialPlayed", "Tap on Soop", 7},
               {"table3SoopBowlClickTutorialPlayed", "Tap on Soop", 8}});
}

TEST(TutorialChains, AnUnfinishedChainContinuesInASceneWhoseFirstHintWasAnother) {
  Overlay o;
  o.freshStore();
  o.send("T1_A2");
  o.send("T1_A2");
  o.nextScene();
  // The scene's first hint belongs to another chain, so the start-over falls on that one and T1_A2
  // keeps its two keys.
  EXPECT_EQ(o.send("T1_C1"), std::make_pair(std::string("Tap on cake."), 6));
  // T1_A2 therefore goes on with its third step, target 9, instead of its first.
  EXPECT_EQ(o.send("T1_A2"), std::make_pair(std::string("Tap on salad."), 9));
  EXPECT_EQ(o.send("T1_C1_Click"), std::make_pair(std::string("Tap on cake."), 7));
}

// --- A malformed table -----------------------------------------------------------------------

TEST(TutorialStepTable, AMalformedTableIsRefusedWholeWithTheEntryNamed) {
  // The smallest table that parses: one chain and one single hint. The step's key is given in two
  // parts, which are joined to "ab".
  const nlohmann::json good = {{"chains",
                                {{{"id", "T1_A1"},
                                  {"completionKey", "done"},
                                  {"steps", {{{"key", {"a", "b"}}, {"text", 0}, {"target", 0}}}}}}},
                               {"oneShots", {{{"id", "T1_C1"}, {"key", "c"}, {"text", 5}, {"target", 6}}}}};
  Table parsed;
  std::string error;
  ASSERT_TRUE(Table::parse(good, parsed, error)) << error;
  EXPECT_EQ(parsed.chain("T1_A1")->steps[0].key, "ab");

  struct Case {
    const char* what;
    // A merge patch replaces an array whole and leaves lists it does not name. The duplicate-id
    // case relies on this: its one-shot T1_A1 collides with the chain still standing in the good
    // table.
    nlohmann::json patch;  // a JSON merge patch applied to `good`
    // A piece of text the error must contain. Steps are numbered from 1 in it and list entries
    // from 0, as in "step 1" and "oneShots[0]".
    const char* named;
  };
  const Case cases[] = {
      {"a text outside the hint texts",
       {{"oneShots", {{{"id", "T1_C1"}, {"key", "c"}, {"text", 32}, {"target", 6}}}}},
       "T1_C1"},
      {"a negative target",
       {{"chains",
         {{{"id", "T1_A1"},
           {"completionKey", "d"},
           {"steps", {{{"key", "a"}, {"text", 0}, {"target", -1}}}}}}}},
       "T1_A1"},
      {"a step without its key",
       {{"chains", {{{"id", "T1_A1"}, {"completionKey", "d"}, {"steps", {{{"text", 0}, {"target", 0}}}}}}}},
       "step 1"},
      {"an empty key part",
       {{"chains",
         {{{"id", "T1_A1"},
           {"completionKey", "d"},
           {"steps", {{{"key", {"a", ""}}, {"text", 0}, {"target", 0}}}}}}}},
       "step 1"},
      {"no steps",
       {{"chains", {{{"id", "T1_A1"}, {"completionKey", "d"}, {"steps", nlohmann::json::array()}}}}},
       "T1_A1"},
      {"no completion key",
       {{"chains", {{{"id", "T1_A1"}, {"steps", {{{"key", "a"}, {"text", 0}, {"target", 0}}}}}}}},
       "T1_A1"},
      {"an id used twice",
       {{"oneShots", {{{"id", "T1_A1"}, {"key", "c"}, {"text", 5}, {"target", 6}}}}},
       "T1_A1"},
      {"a side-target id",
       {{"oneShots", {{{"id", "UseForSidetutprial1"}, {"key", "c"}, {"text", 5}, {"target", 6}}}}},
       "oneShots[0]"},
      {"a text that is not an integer",
       {{"oneShots", {{{"id", "T1_C1"}, {"key", "c"}, {"text", "5"}, {"target", 6}}}}},
       "T1_C1"},
      {"no chain list", {{"chains", "none"}}, "chains"},
  };
  for (const auto& c : cases) {
    nlohmann::json bad = good;
    bad.merge_patch(c.patch);
    // Starts from a filled table, so a parse that clears or half fills its output before failing
    // would be noticed.
    Table out = parsed;
    EXPECT_FALSE(Table::parse(bad, out, error)) << c.what;
    EXPECT_NE(error.find(c.named), std::string::npos) << c.what << ": " << error;
    EXPECT_NE(out.chain("T1_A1"), nullptr) << c.what << ": the table passed in is left as it was";
  }
}

TEST(TutorialStepTable, AMissingOrBrokenResourceGivesAnEmptyTable) {
  engine::test::TempDir dir;
  engine::TextResources empty({dir.path()});
  EXPECT_TRUE(Table::load(&empty).empty());
  // JSON that breaks off in the middle. The same resources object is asked again, and the load
  // must come back empty instead of throwing.
  dir.write("TutorialSteps.json", "{\"chains\": [ {");
  EXPECT_TRUE(Table::load(&empty).empty());
  EXPECT_TRUE(Table::load(nullptr).empty());
}

TEST(TutorialStepTable, LoadsSharingAStoreReadTheTableOnceWhileItReadsTheSame) {
  engine::test::TempDir dir;
  const engine::TextResources resources({dir.path()});
  // Writes a table with one hint whose target number changes, so the text read from the file
  // differs from one version to the next.
  auto write = [&](int target) {
    dir.write("TutorialSteps.json",
              R"({"chains": [], "oneShots": [{"id": "X", "key": "k", "text": 0, "target": )" +
                  std::to_string(target) + "}]}");
  };
  write(1);
  Table::Cache cache;
  const auto first = Table::load(&resources, &cache);
  ASSERT_NE(first->oneShot("X"), nullptr);
  // The same address means that the second load handed out the table already read.
  EXPECT_EQ(Table::load(&resources, &cache).get(), first.get());

  // An edited table is read afresh; a broken one is refused, with its reason, at every load.
  write(2);
  const auto edited = Table::load(&resources, &cache);
  // The first table is still held here, so its address cannot have been reused for the new one and
  // the comparison can be relied on.
  EXPECT_NE(edited.get(), first.get());
  ASSERT_NE(edited->oneShot("X"), nullptr);
  EXPECT_EQ(edited->oneShot("X")->hint.target, 2);
  dir.write("TutorialSteps.json", R"({"chains": [{"id": "X"}]})");
  // Each round captures its own log, so the second load has to give the reason again and not just
  // return an empty table.
  for (int load = 0; load < 2; ++load) {
    engine::test::LogCapture log;
    EXPECT_TRUE(Table::load(&resources, &cache)->empty());
    EXPECT_NE(log.joined().find("chains[0] (X): \"completionKey\" must be a key"), std::string::npos)
        << log.joined();
  }
  EXPECT_EQ(first->oneShot("X")->hint.target, 1) << "a table handed out stays as it was read";
}

// --- The overlay -----------------------------------------------------------------------------

TEST(TutorialOverlay, AHintSlidesTheBarInAndPutsBackdropAndHandOnItsTarget) {
  Overlay o;
  // Calls the overlay directly with a text and a target index, without going through the step
  // table.
  o.tutorial().typeWordOnDialogueOfCharacter("Tap on steak.", 4);
  EXPECT_TRUE(o.tutorial().proceed);
  EXPECT_TRUE(o.bar().activeSelf());
  EXPECT_TRUE(o.bg().activeSelf());
  EXPECT_EQ(o.barText(), "Tap on steak.");
  EXPECT_EQ(o.bg().position(), o.target(4).position());
  // The hand stands 80 units above its target, which is why the target moved to y 100 further down
  // puts it at 180.
  EXPECT_EQ(o.hand().position(), o.target(4).position() + engine::Vec2(0, 80));
  o.k.advanceGame(0.35);
  EXPECT_EQ(o.bar().position(), (engine::Vec2{0, 600}));

  // The hand follows a target that moves, always the same height above it.
  o.target(4).setPosition({200, 100});
  o.k.advanceGame(0.6);  // the next pulse
  EXPECT_EQ(o.hand().position(), (engine::Vec2{200, 180}));
}

TEST(TutorialOverlay, UpgradeAndSideTargetTargetsMoveTheBarToTheirOwnPlaces) {
  Overlay o;
  // Gives the target the upgrade button's name before the hint, which then sends the bar to a
  // place of its own.
  o.target(0).setName("Upgrade Button");
  o.tutorial().typeWordOnDialogueOfCharacter("Tap on Upgrade Button", 0);
  o.k.advanceGame(0.35);
  EXPECT_EQ(o.bar().localPosition(), (engine::Vec2{-463, -363}));
  // Index 13 is the target the step table uses for side-target hints, and it has a bar position of
  // its own too.
  o.tutorial().typeWordOnDialogueOfCharacter("No Item should BURN!", 13);
  o.k.advanceGame(0.35);
  EXPECT_EQ(o.bar().localPosition(), (engine::Vec2{163, 563}));
}

TEST(TutorialOverlay, OffTutorialHidesEverythingAndStopsThePulseUntilTheNextHint) {
  Overlay o;
  auto& tweens = o.k.t().tweens();
  o.tutorial().typeWordOnDialogueOfCharacter("Tap on steak.", 0);
  o.k.advanceGame(1.0);
  // Makes sure the pulse is running, so that the count of 0 after closing means something.
  ASSERT_GT(tweens.activeCount(&o.hand()), 0u);
  o.tutorial().offTutorial();
  EXPECT_FALSE(o.bar().activeSelf());
  EXPECT_FALSE(o.hand().activeSelf());
  EXPECT_FALSE(o.bg().activeSelf());
  EXPECT_EQ(tweens.activeCount(&o.hand()), 0u);
  const engine::Vec2 rest = o.bar().position();
  // The bar is parked off to one side, 1500 units left or right. The test accepts either side.
  EXPECT_TRUE(rest == (engine::Vec2{-1500, 600}) || rest == (engine::Vec2{1500, 600}));
  o.tutorial().offTutorial();  // harmless when nothing shows

  o.tutorial().typeWordOnDialogueOfCharacter("Tap on plate.", 2);
  EXPECT_TRUE(o.hand().activeSelf());
  EXPECT_GT(tweens.activeCount(&o.hand()), 0u);
}

TEST(TutorialOverlay, AHintClosedWhileItsBarSlidesInStaysClosed) {
  Overlay o;
  o.tutorial().typeWordOnDialogueOfCharacter("Tap on steak.", 0);
  // The slide needs up to 0.35 s, so the hint is closed in the middle of it. The time that follows
  // would let a leftover slide finish and bring the bar back.
  o.k.advanceGame(0.1);
  o.tutorial().offTutorial();
  o.k.advanceGame(0.5);
  EXPECT_FALSE(o.bar().activeSelf());
  EXPECT_FALSE(o.bg().activeSelf());
}

TEST(TutorialOverlay, EachHintGivesItsTargetTapsBackTwoRealSecondsLater) {
  Overlay o;
  // Turns taps off first, so each target that takes them again was given them back by its own hint
  // or by enablingClick.
  o.tutorial().disablingclick(0);
  o.tutorial().typeWordOnDialogueOfCharacter("Tap on steak.", 0);
  o.k.world().setTimeScale(0.0f);  // real time: the enable comes while frozen too
  o.k.advance(1.0);
  o.tutorial().typeWordOnDialogueOfCharacter("Tap on cooked steak.", 1);
  o.tutorial().offTutorial();  // does not cancel the pending enables
  // Hint 0 came at 0 s and hint 1 at 1 s. At 1.95 s neither wait is over, at 2.05 s only target 0
  // is back, and at 3.05 s target 1 follows. Target 2 had no hint and stays off until
  // enablingClick.
  o.k.advance(0.95);
  EXPECT_FALSE(o.takesTaps(0));
  o.k.advance(0.1);
  EXPECT_TRUE(o.takesTaps(0));
  EXPECT_FALSE(o.takesTaps(1));
  o.k.advance(1.0);
  EXPECT_TRUE(o.takesTaps(1));
  EXPECT_FALSE(o.takesTaps(2));
  o.tutorial().enablingClick();
  EXPECT_TRUE(o.takesTaps(2));
}

TEST(TutorialOverlay, APendingEnableOfADestroyedTargetDoesNothing) {
  Overlay o;
  o.tutorial().typeWordOnDialogueOfCharacter("Tap on steak.", 3);
  // Destroyed while its enable is still waiting; the advance below runs past the two seconds at
  // which it comes due.
  o.target(3).destroy();
  o.k.advance(2.5);
  // The entry stays in the list and reads null, so the other targets keep their indexes.
  EXPECT_EQ(o.tutorial().objectsForTutorial[3].get(), nullptr);
  // A hint on the vanished target is refused; the machine's keys still advance.
  o.tutorial().typeWordOnDialogueOfCharacter("Tap on shashlik.", 3);
  // An index past the end of the list and a negative one must both be refused without reading the
  // list.
  o.tutorial().typeWordOnDialogueOfCharacter("nowhere", 40);
  o.tutorial().typeWordOnDialogueOfCharacter("nowhere", -1);
  // Runs past two seconds again, in case one of the refused hints had left an enable waiting.
  o.k.advance(2.5);
}

TEST(TutorialOverlay, AnInactiveTutorialShowsNothingButItsStepsAdvance) {
  Overlay o;
  o.k.find("/Tutorial")->setActive(false);
  o.k.takeSounds();
  o.tutorial().sendIDForTutorial("T1_A1");
  // Keys move on even with nothing to see, so the chain does not fall behind while the tutorial is
  // switched off.
  EXPECT_EQ(o.k.pref("table1SteakTutorialPlayed"), 1);
  EXPECT_TRUE(o.tutorial().proceed);
  EXPECT_EQ(o.k.takeSounds(), std::vector<std::string>{"itemThrow"});
  // Moving the hand directly must not bring it up either while the tutorial's root is inactive.
  o.tutorial().MoveHandOnPositionAndClick(&o.target(0));
  EXPECT_FALSE(o.hand().activeSelf());
  EXPECT_FALSE(o.bar().activeSelf());
}

TEST(TutorialOverlay, TheDragLoopMovesTheHandBetweenItsEnds) {
  Overlay o;
  o.tutorial().draggingHand(&o.target(0), &o.target(5));
  EXPECT_TRUE(o.hand().activeSelf());
  // By 0.55 s the hand has reached the far end and is hidden. At 1.02 s it is on its way again.
  o.k.advanceGame(0.55);
  EXPECT_FALSE(o.hand().activeSelf());
  o.k.advanceGame(0.47);  // back at the start, and off again
  EXPECT_TRUE(o.hand().activeSelf());
  // The wide tolerance allows for the distance already covered since the loop began again.
  EXPECT_NEAR(o.hand().position().x, o.target(0).position().x, 60.0f);
}

TEST(TutorialInstance, IsTheScenesFirstTutorialAndIsClearedWhenTheSceneGoes) {
  Overlay o;
  Tutorial* first = Tutorial::instance.get();
  ASSERT_EQ(first, &o.tutorial());
  engine::GameObject& extra = o.k.world().createObject("Second Tutorial");
  extra.addComponent<Tutorial>();
  // The second tutorial is gone by the next frame, and its object with it, while the instance
  // still points to the first.
  o.k.advanceFrames(1);
  EXPECT_EQ(Tutorial::instance.get(), first);
  EXPECT_EQ(o.k.find("/Second Tutorial"), nullptr);

  ASSERT_TRUE(o.k.t().loadScene(KitchenUi::kMapScene));
  // After the scene change the instance must read as null and test as false, not point to a
  // tutorial that no longer exists.
  EXPECT_EQ(Tutorial::instance.get(), nullptr);
  EXPECT_FALSE(Tutorial::instance);
}

TEST(TutorialButtons, TheButtonHandlerHidesTheObjectItNames) {
  Overlay o;
  o.k.takeSounds();
  o.tutorial().clickOnOnButton("Targets/T2");
  EXPECT_FALSE(o.target(2).activeSelf());
  // A path that finds nothing is harmless, yet the press is still heard: two calls give two button
  // sounds.
  o.tutorial().clickOnOnButton("/Nowhere");
  EXPECT_EQ(o.k.takeSounds(), (std::vector<std::string>{"button", "button"}));
}

}  // namespace
}  // namespace kitchen_ui
