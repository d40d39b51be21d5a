#pragma once

#include <string_view>

// The support screen's address test: one or more word characters, dots or hyphens; one "@"; one
// or more word characters or hyphens; then one or more endings, each a dot and two or three word
// characters, up to the end of the text. A word character is a letter of any script, a
// non-spacing mark, a decimal digit or connector punctuation (the underscore).
//
// Matched in one pass over the text, never by a backtracking pattern, so a hostile address costs
// no more than its length; nothing may follow the last ending, a line break included.
class EmailAddressPattern {
 public:
  // Well-formed UTF-8 only: anything else does not match.
  static bool matches(std::string_view utf8);
  static bool isWordCharacter(char32_t c);
};
