/*
 * Turns event values into text; a float gets the fewest digits that read back as the same value,
 * so 0.1f gives 0.1.
 */
#include "engine/ui/ValueEventList.h"

#include <charconv>

namespace engine {

std::string eventArgumentText(const std::string& value) { return value; }

std::string eventArgumentText(int value) { return std::to_string(value); }

std::string eventArgumentText(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace engine
