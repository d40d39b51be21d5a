/*
 * Checks how AnalyticsManager brings up an analytics service and passes events to it, and how
 * LocalAnalyticsService writes them to disk. The manager waits a moment, asks for the dependency
 * check, turns collection on, tells its listeners and then counts as ready; events triggered
 * before that are lost. Its state is static, so the fixture resets it around each test and
 * installs the fake service before creating the manager.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/services/DataFolder.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestWorld.h"
#include "platform/LocalAnalyticsService.h"
#include "services/analytics/AnalyticsManager.h"

namespace {

using Names = std::vector<std::string>;

// Records events; answers the dependency check with the status it is given.
class FakeAnalytics final : public AnalyticsService {
 public:
  explicit FakeAnalytics(DependencyStatus status) : status_(status) {}
  void checkDependencies(std::function<void(DependencyStatus)> done) override {
    ++checks;
    // Answers within the call, so the manager must be able to take the result before
    // checkDependencies returns.
    done(status_);
  }
  void setCollectionEnabled(bool enabled) override { collecting = enabled; }
  void logEvent(const std::string& name, const std::vector<AnalyticsParameter>&) override {
    // Events arriving while collection is off are dropped, so a recorded name also proves that the
    // manager had enabled it.
    if (collecting) events.push_back(name);
  }
  std::string loginEventName() const override { return "login"; }

  int checks = 0;
  bool collecting = false;
  Names events;

 private:
  DependencyStatus status_;
};

class Analytics : public ::testing::Test {
 protected:
  explicit Analytics(
      AnalyticsService::DependencyStatus status = AnalyticsService::DependencyStatus::Available) {
    AnalyticsManager::resetForTests();
    auto fake = std::make_unique<FakeAnalytics>(status);
    // Kept as a plain pointer because ownership moves to the world in the next line; it is valid
    // as long as t holds the service.
    service = fake.get();
    t.world().setService<AnalyticsService>(std::move(fake));
    t.world().createObject("Analytics").addComponent<AnalyticsManager>();
  }
  ~Analytics() override { AnalyticsManager::resetForTests(); }

  engine::testing::TestWorld t;
  FakeAnalytics* service = nullptr;
};

TEST_F(Analytics, EventsBeforeTheServiceIsReadyAreDroppedSilently) {
  engine::test::LogCapture log;
  AnalyticsManager::TriggerFirebaseEvent("Early");
  t.advanceGame(0.05);
  AnalyticsManager::TriggerFirebaseEvent("Still early");
  EXPECT_EQ(service->checks, 0);
  // Total game time is now 0.15 seconds, and the check has run somewhere between 0.05 and this
  // point.
  t.advanceGame(0.1);
  EXPECT_EQ(service->checks, 1);
  EXPECT_TRUE(AnalyticsManager::FirebaseInitialized);
  // Early events are not queued for later: the login event is the first and only one to arrive.
  EXPECT_EQ(service->events, (Names{"login"}));
  EXPECT_TRUE(log.errors().empty());
}

TEST_F(Analytics, ListenersHearOnceBeforeTheServiceCountsAsReady) {
  std::vector<bool> readyWhenCalled;
  AnalyticsManager::OnFirebaseInitialized.push_back(
      [&] { readyWhenCalled.push_back(AnalyticsManager::FirebaseInitialized); });
  t.advanceGame(0.2);
  t.world().createObject("Analytics 2").addComponent<AnalyticsManager>();
  t.advanceGame(0.2);
  // One entry although a second manager was created, and its value is false because listeners are
  // called before the ready flag is set.
  EXPECT_EQ(readyWhenCalled, (std::vector<bool>{false}));
  EXPECT_EQ(service->events, (Names{"login"}));
}

TEST_F(Analytics, NamesAreSanitisedAndLongOnesAreNotSent) {
  t.advanceGame(0.2);
  service->events.clear();
  struct Case {
    std::string name;
    bool sent;
    std::string as;
  };
  // Spaces, colons and hyphens become underscores while dots stay, and an empty name is still
  // sent. The limit is 40 units: 40 letters pass and 41 do not. 39 letters plus "é" make 40 units,
  // though 41 bytes, and are sent; 39 plus the emoji make 41 and are refused.
  const std::vector<Case> cases = {
      {"PlayBtn Clicked of HomeScreen", true, "PlayBtn_Clicked_of_HomeScreen"},
      {"Played Rewarded Ad from Shop.", true, "Played_Rewarded_Ad_from_Shop."},
      {"2nd Restaurant unlocked ", true, "2nd_Restaurant_unlocked_"},
      {"Item Trashed:TABLE1_STEAK", true, "Item_Trashed_TABLE1_STEAK"},
      {"cust-no 3", true, "cust_no_3"},
      {"", true, ""},
      {std::string(40, 'a'), true, std::string(40, 'a')},
      {std::string(41, 'a'), false, ""},
      // UTF-16 units: each "é" is one, each U+1F373 two.
      {std::string(39, 'a') + "\xC3\xA9", true, std::string(39, 'a') + "\xC3\xA9"},
      {std::string(39, 'a') + "\xF0\x9F\x8D\xB3", false, ""},
  };
  for (const auto& c : cases) {
    // Drops the previous case's event, so the comparison sees this name alone.
    service->events.clear();
    engine::test::LogCapture log;
    AnalyticsManager::TriggerFirebaseEvent(c.name);
    if (c.sent) {
      EXPECT_EQ(service->events, Names{c.as}) << c.name;
      EXPECT_TRUE(log.errors().empty()) << c.name;
    } else {
      EXPECT_TRUE(service->events.empty()) << c.name;
      EXPECT_EQ(log.joined(), "Error: Event Name exceed 40 characters, Firebase event will not trigger...\n");
    }
  }
}

class AnalyticsUnavailable : public Analytics {
 protected:
  // Same set-up with a check that fails; collection is then not turned on, and even the login
  // event is missing.
  AnalyticsUnavailable() : Analytics(AnalyticsService::DependencyStatus::UnavailableMissing) {}
};

TEST_F(AnalyticsUnavailable, AFailedCheckIsLoggedAndEveryEventIsLost) {
  engine::test::LogCapture log;
  t.advanceGame(0.2);
  AnalyticsManager::TriggerFirebaseEvent("Lost");
  EXPECT_FALSE(AnalyticsManager::FirebaseInitialized);
  EXPECT_TRUE(service->events.empty());
  EXPECT_EQ(log.joined(), "Could not resolve all Firebase dependencies: UnavailableMissing\n");
}

TEST(LocalAnalytics, AppendsOneJsonLinePerEventWhileCollecting) {
  engine::testing::TestWorld t;
  engine::DataFolder folder(t.dataFolder());
  auto service = LocalAnalyticsService::inDataFolder(folder);
  ASSERT_TRUE(service);
  // Sent before collection is enabled, so it must not appear among the two lines read below.
  service->logEvent("before", {});
  // Starts from a value the check should not give, so that Available proves the callback ran
  // before the call returned.
  AnalyticsService::DependencyStatus status = AnalyticsService::DependencyStatus::UnavailableOther;
  service->checkDependencies([&](AnalyticsService::DependencyStatus s) { status = s; });
  EXPECT_EQ(status, AnalyticsService::DependencyStatus::Available);
  service->setCollectionEnabled(true);
  service->logEvent("K4_L1_Started", {});
  // The byte FF can't occur in UTF-8, and JSON text has to be valid UTF-8; the writer replaces it
  // with U+FFFD, the bytes EF BF BD expected below, so that the line can still be parsed.
  service->logEvent("Upgrade", {{"level", std::int64_t{2}}, {"item", std::string("bad \xFF text")}});

  // The service is still alive here, so finished lines must reach the file without waiting for it
  // to close.
  std::ifstream in(t.dataFolder() / LocalAnalyticsService::kFileName);
  std::vector<nlohmann::json> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["event"], "K4_L1_Started");
  EXPECT_EQ(lines[1]["parameters"]["level"], 2);
  EXPECT_EQ(lines[1]["parameters"]["item"], "bad \xEF\xBF\xBD text");
}

}  // namespace
