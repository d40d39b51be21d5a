#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Text from outside (a link, a file or resource name) as it may appear in a log line: control and
// non-ASCII bytes escaped, so it cannot forge log lines, and cut to a readable length.
inline std::string logText(std::string_view text, std::size_t maxShown = 200) {
  static constexpr char hex[] = "0123456789abcdef";
  std::string out;
  for (std::size_t i = 0; i < text.size() && i < maxShown; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c >= 0x7f) {
      out += "\\x";
      out += hex[c >> 4];
      out += hex[c & 0xf];
    } else {
      out += static_cast<char>(c);
    }
  }
  if (text.size() > maxShown) out += "...";
  return out;
}

}  // namespace engine
