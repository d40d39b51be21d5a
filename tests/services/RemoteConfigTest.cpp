/*
 * Covers the remote configuration from the text of a document to the manager that fetches, keeps
 * and announces it. The parser is tested alone first; then a manager runs in a test world against
 * a loopback server whose answers the tests set. Two static events, one for the first load and one
 * for later changes, fill the vectors the tests inspect. Because the downloads are real, the tests
 * step frames until a condition holds and move the world's time only to reach a retry or an update
 * check.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/prefs/PreferenceStore.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestWorld.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/remoteconfig/RemoteConfig.h"
#include "services/remoteconfig/RemoteConfigManager.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/WaitForDownload.h"

namespace {

using testsupport::LoopbackHttpServer;

TEST(RemoteConfigDocument, OnlyAFlatObjectOfWholeNumbersTruthsAndShortTextsIsRead) {
  struct Case {
    std::string text;
    bool accepted;
  };
  // A key of 65 characters and a text of 257 are refused as too long. Both ends of the signed
  // 64-bit range are accepted; one past the top, 9223372036854775808, is not.
  const std::vector<Case> cases = {
      {R"({"banner": 2, "AdmobActiveState": true, "note": "x"})", true},
      {"{}", true},
      {R"({"banner": )", false},
      {"[1, 2]", false},
      {R"({"banner": 1.5})", false},
      {R"({"banner": {"nested": 1}})", false},
      {R"({"banner": null})", false},
      {"{\"" + std::string(65, 'k') + "\": 1}", false},
      {R"({"note": ")" + std::string(257, 'x') + "\"}", false},
      {"<html>Not Found</html>", false},
      {R"({"banner": 9223372036854775807, "low": -9223372036854775808})", true},
      // Past the signed range a number would wrap round to a negative one.
      {R"({"banner": 9223372036854775808})", false},
      {R"({"banner": 18446744073709551615})", false},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_EQ(RemoteConfig::parse(c.text, error).has_value(), c.accepted) << c.text.substr(0, 60);
    // The error text is filled exactly when parsing fails, so callers can log a reason for each
    // refusal.
    EXPECT_EQ(error.empty(), c.accepted) << c.text.substr(0, 60);
  }
  std::string many = "{";
  // The <= makes kMaxKeys + 1 entries, one more than allowed.
  for (int i = 0; i <= static_cast<int>(RemoteConfig::kMaxKeys); ++i)
    many += "\"k" + std::to_string(i) + "\": 1,";
  // The closing brace replaces the last comma, which leaves valid JSON: the number of keys is the
  // only ground for refusal.
  many.back() = '}';
  std::string error;
  EXPECT_FALSE(RemoteConfig::parse(many, error));
}

TEST(RemoteConfigDocument, ValuesReadAsNumbersAndTruthValues) {
  std::string error;
  const auto config = RemoteConfig::parse(
      R"({"n": 2, "neg": -1, "t": true, "f": false, "s1": "1", "strue": "TRUE", "sno": "no", "sx": "2x"})",
      error);
  ASSERT_TRUE(config) << error;
  EXPECT_EQ(config->longValue("n"), 2);
  EXPECT_EQ(config->longValue("neg"), -1);
  EXPECT_EQ(config->longValue("t"), 1);
  EXPECT_EQ(config->longValue("s1"), 1);
  // A text must be a number as a whole: "2x" gives no value rather than 2.
  EXPECT_EQ(config->longValue("sx"), std::nullopt);
  EXPECT_EQ(config->longValue("absent"), std::nullopt);
  EXPECT_TRUE(config->boolValue("t"));
  EXPECT_TRUE(config->boolValue("n"));
  EXPECT_TRUE(config->boolValue("s1"));
  EXPECT_TRUE(config->boolValue("strue"));
  EXPECT_FALSE(config->boolValue("f"));
  EXPECT_FALSE(config->boolValue("sno"));
  // An absent key reads as false, just like a stored false; longValue tells the two apart, since
  // it returns nullopt for the absent one.
  EXPECT_FALSE(config->boolValue("absent"));
  // What is kept reads back the same.
  auto again = RemoteConfig::parse(config->toText(), error);
  ASSERT_TRUE(again);
  EXPECT_EQ(*again, *config);
}

// The manager against a server on the loopback interface.
class RemoteConfiguration : public ::testing::Test {
 protected:
  // The analytics state and the manager's instance are static and outlive a test, so they are
  // cleared before and after each one. The flag is set after the reset so that the reset cannot
  // undo it; with it true, the manager need not sit out the wait tested at the end.
  RemoteConfiguration() {
    AnalyticsManager::resetForTests();
    RemoteConfigManager::instance.reset();
    AnalyticsManager::FirebaseInitialized = true;
    loaded = RemoteConfigManager::FirebaseRemoteConfigLoadedEvent.subscribe(
        [this](const RemoteConfig& c) { loads.push_back(c); });
    updated = RemoteConfigManager::FirebaseRemoteConfigUpdatedEvent.subscribe(
        [this](const RemoteConfig& c) { updates.push_back(c); });
  }
  ~RemoteConfiguration() override {
    AnalyticsManager::resetForTests();
    RemoteConfigManager::instance.reset();
  }

  // The settings are assigned after the component is added, so the tests rely on the manager
  // reading them on a later frame. Tests that change more settings do so before stepping the
  // world.
  RemoteConfigManager& create(const std::string& path = "/config.json") {
    auto& object = t.world().createObject("Remote Config");
    auto& manager = object.addComponent<RemoteConfigManager>();
    manager.remoteConfigUrl = server.url(path);
    manager.enableRemoteConfigLogs = false;
    return manager;
  }
  bool waitFor(const std::function<bool()>& done) { return testsupport::framesUntil(t, done); }
  std::filesystem::path kept() const { return t.dataFolder() / RemoteConfigManager::kStoredFileName; }
  // An earlier success leaves two traces, the file and the preference set to 1. Both must be in
  // place before create(), as the manager is to find them at its start.
  void keepFromEarlierRun(const std::string& text) {
    std::ofstream(kept()) << text;
    t.prefs().setInt(RemoteConfigManager::FirebaseRemoteConfigPref, 1);
  }

  engine::testing::TestWorld t;
  LoopbackHttpServer server;
  std::vector<RemoteConfig> loads;
  std::vector<RemoteConfig> updates;
  // Members are destroyed in reverse order, so the subscriptions go before the vectors their
  // callbacks write to.
  engine::Subscription loaded;
  engine::Subscription updated;
};

TEST_F(RemoteConfiguration, AGoodDocumentIsActivatedKeptAndLoadedOnce) {
  server.set("/config.json", {200, R"({"banner": 2, "AdmobActiveState": true})"});
  auto& manager = create();
  ASSERT_TRUE(waitFor([&] { return !loads.empty(); }));
  EXPECT_EQ(loads[0].longValue("banner"), 2);
  EXPECT_TRUE(manager.activated());
  EXPECT_EQ(t.prefs().getInt("FirebaseRemoteConfig"), 1);
  std::string error;
  std::ifstream in(kept());
  std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(RemoteConfig::parse(text, error), loads[0]);
  // Asked again for changes, but an unchanged document announces nothing.
  t.advance(61);
  // The server may count the request before the manager has handled the answer. Waiting for
  // fetching() to end as well keeps the checks below from passing too early.
  ASSERT_TRUE(waitFor([&] { return server.requests("/config.json") >= 2 && !manager.fetching(); }));
  EXPECT_EQ(loads.size(), 1u);
  EXPECT_TRUE(updates.empty());
}

TEST_F(RemoteConfiguration, AnUnusableAnswerLoadsTheBundledDefaultsAndIsRetriedAMinuteLaterInRealTime) {
  struct Case {
    const char* what;
    LoopbackHttpServer::Answer answer;
    float timeoutSeconds;
  };
  // The slow answer holds a good document, so only the 0.3 s timeout can make it fail. The others
  // get 15 s and fail by their content or status.
  const std::vector<Case> cases = {
      {"broken JSON", {200, R"({"banner": 2)"}, 15.0f},
      {"not found", {404, "<html>Not Found</html>", "text/html"}, 15.0f},
      {"an error page with status 200", {200, "<html>Oops</html>", "text/html"}, 15.0f},
      {"huge", {200, "{\"banner\": \"" + std::string(200 * 1024, 'x') + "\"}"}, 15.0f},
      {"slow", {200, R"({"banner": 2})", "application/json", 3000}, 0.3f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A world for each case starts with no kept file and no preference, so nothing from the case
    // before can serve as a fallback.
    engine::testing::TestWorld world;
    loads.clear();
    server.set("/bad.json", c.answer);
    // The cases share one path, so requests are counted from here: asked + 1 is the first fetch
    // and asked + 2 the retry.
    const int asked = server.requests("/bad.json");
    engine::test::LogCapture log;
    auto& object = world.world().createObject("Remote Config");
    auto& manager = object.addComponent<RemoteConfigManager>();
    manager.remoteConfigUrl = server.url("/bad.json");
    manager.fetchTimeoutSeconds = c.timeoutSeconds;
    manager.enableRemoteConfigLogs = false;
    auto wait = [&](const std::function<bool()>& done) { return testsupport::framesUntil(world, done); };
    ASSERT_TRUE(wait([&] { return loads.size() == 1; }));
    // The bundled defaults of the assets, never the bad answer.
    EXPECT_EQ(loads[0].longValue("banner"), 1);
    EXPECT_TRUE(loads[0].boolValue("AdmobActiveState"));
    EXPECT_TRUE(log.mentions("Remote Config: the configuration from"));
    // Falling back to the defaults is announced as a load but does not count as an activation: no
    // preference is set and no file is kept.
    EXPECT_FALSE(manager.activated());
    EXPECT_EQ(world.prefs().getInt("FirebaseRemoteConfig"), 0);
    EXPECT_FALSE(std::filesystem::exists(world.dataFolder() / RemoteConfigManager::kStoredFileName));
    // The retry counts real time: a frozen game does not hold it back.
    world.world().setTimeScale(0.0f);
    world.advance(50);
    EXPECT_EQ(server.requests("/bad.json"), asked + 1);
    // 50 + 11 = 61 s, just past the minute; at 50 s there had still been only the first request.
    world.advance(11);
    // The failed retry announces the defaults a second time, so listeners must cope with more than
    // one load event.
    ASSERT_TRUE(wait([&] { return loads.size() == 2; }));
    EXPECT_TRUE(wait([&] { return server.requests("/bad.json") == asked + 2; }));
    world.world().setTimeScale(1.0f);
    // The instance is cleared before this case's world goes, so the next round does not meet a
    // manager from a destroyed world.
    RemoteConfigManager::instance.reset();
  }
}

TEST_F(RemoteConfiguration, OfflineAfterAnEarlierSuccessTheKeptDocumentServes) {
  keepFromEarlierRun(R"({"banner": 0, "interstitial": 2})");
  create("/missing.json");
  ASSERT_TRUE(waitFor([&] { return !loads.empty(); }));
  // The bundled defaults have banner 1, so a 0 can only come from the kept file.
  EXPECT_EQ(loads[0].longValue("banner"), 0);
  EXPECT_EQ(loads[0].longValue("interstitial"), 2);
}

TEST_F(RemoteConfiguration, ADamagedKeptDocumentIsNotUsed) {
  // The preference still says a document was kept, so the manager has to find the damage by
  // parsing the file.
  keepFromEarlierRun(R"({"banner": )");
  engine::test::LogCapture log;
  create("/missing.json");
  ASSERT_TRUE(waitFor([&] { return !loads.empty(); }));
  EXPECT_EQ(loads[0].longValue("banner"), 1);  // the bundled defaults
  EXPECT_TRUE(log.mentions("the kept configuration is damaged"));
}

TEST_F(RemoteConfiguration, AChangePublishedWhileRunningIsActivatedAndAnnounced) {
  server.set("/config.json", {200, R"({"banner": 2, "reward": 2})"});
  auto& manager = create();
  manager.updateCheckSeconds = 30;
  ASSERT_TRUE(waitFor([&] { return !loads.empty(); }));
  server.set("/config.json", {200, R"({"banner": 0, "reward": 2})"});
  // 31 s passes the 30 s set for update checks, so the second request picks up the new document.
  t.advance(31);
  ASSERT_TRUE(waitFor([&] { return !updates.empty(); }));
  EXPECT_EQ(updates[0].longValue("banner"), 0);
  EXPECT_EQ(manager.remoteConfig().longValue("banner"), 0);
  // A broken publication afterwards changes nothing.
  server.set("/config.json", {200, "{broken"});
  t.advance(31);
  // The third request is the one that gets the broken text: the first two brought banner 2 and
  // banner 0.
  ASSERT_TRUE(waitFor([&] { return server.requests("/config.json") >= 3 && !manager.fetching(); }));
  EXPECT_EQ(updates.size(), 1u);
  EXPECT_EQ(manager.remoteConfig().longValue("banner"), 0);
  // A change while running goes out through the updated event alone; the loaded event is not
  // repeated for it.
  EXPECT_EQ(loads.size(), 1u);
}

TEST_F(RemoteConfiguration, WithoutAnalyticsTheFetchStillHappensAfterAWait) {
  // Undoes the fixture's setting before the manager exists, so that it starts with analytics not
  // ready.
  AnalyticsManager::FirebaseInitialized = false;
  server.set("/config.json", {200, R"({"banner": 2})"});
  create();
  t.advance(4);
  EXPECT_EQ(server.requests("/config.json"), 0);
  // The total is now 5.5 s. Nothing was requested by 4 s, so the manager gives up waiting for
  // analytics somewhere between the two.
  t.advance(1.5);
  ASSERT_TRUE(waitFor([&] { return !loads.empty(); }));
  EXPECT_EQ(loads[0].longValue("banner"), 2);
}

}  // namespace
