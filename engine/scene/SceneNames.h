#pragma once

#include <string_view>

namespace engine {

// Whether a scene or template name can be used as a file name inside its folder: not empty, not
// "." or "..", no path separator, drive colon or control character. Spaces and dots are fine
// ("Levels Upgrades 1.1").
inline bool isPlainSceneName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (const char c : name) {
    if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
  }
  return true;
}

}  // namespace engine
