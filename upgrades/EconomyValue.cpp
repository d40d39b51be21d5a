/*
 * Reads, writes and names a GameEconomy property picked by an enum value. The three switches
 * expand the same property list as the enum, so a property added to that list gets its case in
 * each of them.
 */
#include "upgrades/EconomyValue.h"

#include "data/GameEconomy.h"

int readEconomyValue(const GameEconomy& economy, EconomyValue value) {
  switch (value) {
#define PANQUETTE_VALUE_READ(property, key, field, initial) \
  case EconomyValue::property:                              \
    return economy.property();
    PANQUETTE_ECONOMY_PRICE_AND_TIMER_PROPERTIES(PANQUETTE_VALUE_READ)
#undef PANQUETTE_VALUE_READ
    case EconomyValue::None:
      break;
  }
  return 0;
}

void writeEconomyValue(GameEconomy& economy, EconomyValue value, int newValue) {
  switch (value) {
// The property name is an overloaded method: called without an argument it reads, with one it
// writes.
#define PANQUETTE_VALUE_WRITE(property, key, field, initial) \
  case EconomyValue::property:                               \
    economy.property(newValue);                              \
    return;
    PANQUETTE_ECONOMY_PRICE_AND_TIMER_PROPERTIES(PANQUETTE_VALUE_WRITE)
#undef PANQUETTE_VALUE_WRITE
    case EconomyValue::None:
      return;
  }
}

std::string_view economyValueName(EconomyValue value) {
  switch (value) {
#define PANQUETTE_VALUE_NAME(property, key, field, initial) \
  case EconomyValue::property:                              \
    return #property;
    PANQUETTE_ECONOMY_PRICE_AND_TIMER_PROPERTIES(PANQUETTE_VALUE_NAME)
#undef PANQUETTE_VALUE_NAME
    case EconomyValue::None:
      break;
  }
  return "none";
}
