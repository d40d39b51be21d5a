#pragma once

#include <string>
#include <variant>

namespace engine {

// One stored preference. The alternative held is the value's type.
using PreferenceValue = std::variant<int, float, std::string>;

}  // namespace engine
