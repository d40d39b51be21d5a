/*
 * Keeps running counts in the preference store instead of in fields, so the generated getters and
 * adders all meet in prefs() and hold no state of their own.
 */
#include "data/AchievmentAndMissionHandler.h"

#include "data/GameConstants.h"
#include "data/GamePreferences.h"
#include "data/SaturatingInt.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Singleton.h"
#include "engine/prefs/PreferenceStore.h"

engine::Ref<AchievmentAndMissionHandler> AchievmentAndMissionHandler::instance;

PANQUETTE_REGISTER_COMPONENT(AchievmentAndMissionHandler);

void AchievmentAndMissionHandler::awake() { engine::claimSingleton(instance, *this); }

engine::PreferenceStore& AchievmentAndMissionHandler::prefs() const { return GamePreferences::of(world()); }

void AchievmentAndMissionHandler::add(const std::string& key, int added) {
  auto& store = prefs();
  // A read followed by a write: a stored 5 and an added 3 leave 8, and an absent key counts from
  // 0.
  store.setInt(key, saturatingAdd(store.getInt(key, 0), added));
}

// The argument list picks the overload: GOOD_DAY() reads, GOOD_DAY(2) adds two.
#define PANQUETTE_COUNTER(property, name)                                                              \
  int AchievmentAndMissionHandler::property() const { return prefs().getInt(GameConstants::name, 0); } \
  void AchievmentAndMissionHandler::property(int added) { add(GameConstants::name, added); }
PANQUETTE_ACHIEVEMENT_COUNTERS(PANQUETTE_COUNTER)
#undef PANQUETTE_COUNTER
