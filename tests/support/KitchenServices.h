#pragma once

// The run-long services a kitchen finds when it opens, built the one way every kitchen suite
// builds them: the singletons of an earlier test forgotten, a recording analytics service, and the
// services on one "Services" object as the game's services scene keeps them. The economy and
// analytics are always there; a suite asks for the rest. Nothing runs until the test advances.

#include <gtest/gtest.h>

#include <memory>

#include "data/AchievmentAndMissionHandler.h"
#include "data/GameEconomy.h"
#include "data/ProductsGame.h"
#include "data/SoundManager.h"
#include "engine/testing/TestWorld.h"
#include "kitchen/Tutorial.h"
#include "services/ads/AdsManager.h"
#include "services/ads/InterstitialAdLoading.h"
#include "services/analytics/AnalyticsManager.h"
#include "tests/support/FakeAdNetwork.h"
#include "tests/support/RecordingAnalytics.h"

namespace testsupport {

struct ServiceSet {
  bool dishes = false;        // the dish catalogue
  bool achievements = false;  // achievements and missions
  bool sound = false;         // a sound manager naming one clip per effect
  bool ads = false;           // adverts on a FakeAdNetwork, and the interstitial countdown
};

class KitchenServices {
 public:
  KitchenServices(engine::testing::TestWorld& t, ServiceSet set) {
    // The economy is a process-wide singleton: one kitchen at a time.
    EXPECT_FALSE(GameEconomy::instance) << "another kitchen is still alive";
    forgetSingletons();
    auto service = std::make_unique<RecordingAnalytics>();
    analytics = service.get();
    t.world().setService<AnalyticsService>(std::move(service));

    object = &t.world().createObject("Services");
    if (set.sound) addSound();
    economy = &object->addComponent<GameEconomy>();
    if (set.dishes) dishes = &object->addComponent<ProductsGame>();
    if (set.achievements) achievements = &object->addComponent<AchievmentAndMissionHandler>();
    if (set.ads) {
      auto& manager = object->addComponent<AdsManager>();
      manager.accountName = AdsManager::Account::GooglePlay;
      ads = &object->addComponent<FakeAdNetwork>();
      manager.addAdsProvider(*ads);
      object->addComponent<InterstitialAdLoading>();
    }
    object->addComponent<AnalyticsManager>();
  }
  ~KitchenServices() { AnalyticsManager::resetForTests(); }
  KitchenServices(const KitchenServices&) = delete;
  KitchenServices& operator=(const KitchenServices&) = delete;

  // The process-wide singletons a kitchen claims, as a fresh process has them.
  static void forgetSingletons() {
    AnalyticsManager::resetForTests();
    GameEconomy::instance.reset();
    ProductsGame::instance.reset();
    AchievmentAndMissionHandler::instance.reset();
    SoundManager::_instance.reset();
    AdsManager::Instance.reset();
    InterstitialAdLoading::instance.reset();
    Tutorial::instance.reset();
  }

  engine::GameObject* object = nullptr;
  GameEconomy* economy = nullptr;
  RecordingAnalytics* analytics = nullptr;
  // Null unless asked for.
  ProductsGame* dishes = nullptr;
  AchievmentAndMissionHandler* achievements = nullptr;
  FakeAdNetwork* ads = nullptr;

 private:
  void addSound() {
    auto& sound = object->addComponent<SoundManager>();
    sound.comboActive = "combo";
    sound.coinsCount = "coinsCount";
    sound.coinsThrough = "coinsThrough";
    sound.itemThrow = "itemThrow";
    sound.coinsAdd = {"coinsAdd"};
    sound.itemUnlock = {"itemUnlock"};
    sound.buttons = {"button"};
    sound.popUp = {"popUp"};
    sound.popDown = {"popDown"};
    sound.levelComplete = {"levelComplete"};
    sound.levelFail = {"levelFail"};
  }
};

}  // namespace testsupport
