#pragma once

#include <string_view>

#include "data/EconomyProperties.h"

class GameEconomy;

// A price or timer property of GameEconomy named as data, so the upgrade catalogue can say which
// value a button changes.
enum class EconomyValue {
  None,
#define PANQUETTE_VALUE_ENUM(property, key, field, initial) property,
  PANQUETTE_ECONOMY_PRICE_AND_TIMER_PROPERTIES(PANQUETTE_VALUE_ENUM)
#undef PANQUETTE_VALUE_ENUM
};

// The property's current value (its stored value or default); 0 for None.
int readEconomyValue(const GameEconomy& economy, EconomyValue value);
// Replaces the stored value; None changes nothing.
void writeEconomyValue(GameEconomy& economy, EconomyValue value, int newValue);
std::string_view economyValueName(EconomyValue value);
