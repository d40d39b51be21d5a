#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// UTF-8 helpers for text the player types or scene data carries. Ill-formed bytes are never passed
// on: sanitize replaces each ill-formed sequence with U+FFFD, so the other helpers can count and cut
// by code points without splitting one.
class Utf8 {
 public:
  // The text with every ill-formed sequence (stray continuation bytes, truncated or overlong
  // sequences, surrogates, values above U+10FFFF) replaced by U+FFFD.
  static std::string sanitize(std::string_view text);
  static bool valid(std::string_view text);
  // Code points of well-formed text.
  static std::size_t length(std::string_view text);
  // UTF-16 code units of well-formed text (characters above U+FFFF count two).
  static std::size_t utf16Length(std::string_view text);
  // The first `maxCodePoints` code points of well-formed text.
  static std::string truncate(std::string_view text, std::size_t maxCodePoints);
  // Well-formed text without its last code point.
  static std::string dropLast(std::string_view text);

 private:
  // Length in bytes of the well-formed sequence starting at `i`, or 0 when it is ill-formed.
  static std::size_t sequenceLength(std::string_view text, std::size_t i);
};

}  // namespace engine
