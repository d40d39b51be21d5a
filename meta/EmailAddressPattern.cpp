/*
 * Tests an address with a small state machine that walks the text once, from the local part
 * through the host label to the endings. One length counter serves all three sections and is reset
 * at each change.
 */
#include "meta/EmailAddressPattern.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstdint>

#include "engine/ui/Utf8.h"

bool EmailAddressPattern::isWordCharacter(char32_t c) {
  // The test goes by Unicode category, so "é" and "_" pass while "+" and a space do not.
  switch (u_charType(static_cast<UChar32>(c))) {
    case U_UPPERCASE_LETTER:
    case U_LOWERCASE_LETTER:
    case U_TITLECASE_LETTER:
    case U_MODIFIER_LETTER:
    case U_OTHER_LETTER:
    case U_NON_SPACING_MARK:
    case U_DECIMAL_DIGIT_NUMBER:
    case U_CONNECTOR_PUNCTUATION:
      return true;
    default:
      return false;
  }
}

bool EmailAddressPattern::matches(std::string_view text) {
  if (!engine::Utf8::valid(text)) return false;
  // The sections: before the "@", the host label up to the first dot, and the endings after it.
  enum class Section { Local, Host, Ending };
  Section section = Section::Local;
  std::size_t length = 0;  // characters of the local part, the host label or the current ending
  std::size_t endings = 0;
  std::int32_t i = 0;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  const auto size = static_cast<std::int32_t>(text.size());
  while (i < size) {
    UChar32 c = 0;
    // U8_NEXT moves i past the whole character, so length counts characters, not bytes.
    U8_NEXT(bytes, i, size, c);
    if (c < 0) return false;
    const bool word = isWordCharacter(static_cast<char32_t>(c));
    switch (section) {
      case Section::Local:
        if (c == '@') {
          if (length == 0) return false;
          section = Section::Host;
          length = 0;
        } else if (word || c == '.' || c == '-') {
          ++length;
        } else {
          return false;
        }
        break;
      case Section::Host:
        if (c == '.') {
          if (length == 0) return false;
          section = Section::Ending;
          length = 0;
          endings = 1;
        } else if (word || c == '-') {
          ++length;
        } else {
          return false;
        }
        break;
      case Section::Ending:
        if (c == '.') {
          if (length < 2) return false;
          length = 0;
          ++endings;
        } else if (word) {
          if (++length > 3) return false;
        } else {
          return false;
        }
        break;
    }
  }
  return section == Section::Ending && endings >= 1 && length >= 2;
}
