#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class PreferenceStore;
}

// The achievement counters singleton, kept for the whole run. Each counter is the integer stored
// under its achievement's display name (GameConstants), which the achievements screen reads
// directly. The get reads it (0 when absent); the set ADDS its argument, saturating at the limits of
// a 32-bit integer, and never resets the count.
#define PANQUETTE_ACHIEVEMENT_COUNTERS(X)                 \
  X(NON_STOP_COOKING_CHEF, Nonstop_Cooking_Chef)          \
  X(OUT_OF_COINS, Out_of_Coins)                           \
  X(GOOD_DAY, Good_Day)                                   \
  X(BEING_LAZY, Being_Lazy)                               \
  X(CUSTOMER_SATISFACTION, Customers_Satisfaction)        \
  X(CUSTOMER_BONUS, Bonus_Customer)                       \
  X(FOOD_ON_FIRE, Food_on_Fire)                           \
  X(REWARDED_CHEF, Rewarded_Chef)                         \
  X(HOT_SUMMER_COLD_WINTER, Hot_Summer_Cold_Winter)       \
  X(FAMOUS_RESTAURANT_IN_TOWN, Famous_Restaurant_in_Town) \
  X(POPULAR_RESTAURANT, Popular_Restaurant)               \
  X(DELICIOUS_CRABS, Delicious_Crabs)

class AchievmentAndMissionHandler : public engine::Component {
 public:
  static engine::Ref<AchievmentAndMissionHandler> instance;

  void awake() override;

#define PANQUETTE_COUNTER(property, name) \
  int property() const;                   \
  void property(int added);
  PANQUETTE_ACHIEVEMENT_COUNTERS(PANQUETTE_COUNTER)
#undef PANQUETTE_COUNTER

 private:
  engine::PreferenceStore& prefs() const;
  void add(const std::string& key, int added);
};
