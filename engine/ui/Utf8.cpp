/*
 * Checks, repairs, counts and cuts UTF-8 byte by byte. sanitize and valid step through the text
 * with sequenceLength, which judges one sequence at a time. The counting and cutting helpers only
 * tell continuation bytes from the rest, so their results hold only for text that is already
 * well-formed.
 */
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

std::size_t Utf8::sequenceLength(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) return 1;
  std::size_t n = 0;
  unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte (rejects overlongs etc.)
  // C0 and C1 could only begin overlong forms of ASCII, so they end in the 0 below, as do stray
  // continuation bytes.
  if (lead >= 0xC2 && lead <= 0xDF) {
    n = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    n = 3;
    if (lead == 0xE0) lo = 0xA0;
    if (lead == 0xED) hi = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    n = 4;
    if (lead == 0xF0) lo = 0x90;
    if (lead == 0xF4) hi = 0x8F;  // nothing above U+10FFFF
  } else {
    return 0;
  }
  // Must come before the reads below, which would otherwise run past the end of a truncated
  // sequence.
  if (i + n > text.size()) return 0;
  if (byte(i + 1) < lo || byte(i + 1) > hi) return 0;
  for (std::size_t k = 2; k < n; ++k) {
    if (!continuation(byte(i + k))) return 0;
  }
  return n;
}

std::string Utf8::sanitize(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (const std::size_t n = sequenceLength(text, i)) {
      out.append(text.substr(i, n));
      i += n;
      continue;
    }
    // One replacement stands for the lead and its continuation bytes together: E2 82 41 becomes a
    // single U+FFFD followed by "A".
    out.append(kReplacement);
    // Skip the bad lead byte and the continuation bytes that hang on it.
    ++i;
    while (i < text.size() && continuation(static_cast<unsigned char>(text[i]))) ++i;
  }
  return out;
}

bool Utf8::valid(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = sequenceLength(text, i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

std::size_t Utf8::length(std::string_view text) {
  std::size_t count = 0;
  for (unsigned char c : text) {
    if (!continuation(c)) ++count;
  }
  return count;
}

std::size_t Utf8::utf16Length(std::string_view text) {
  std::size_t count = 0;
  for (unsigned char c : text) {
    // A lead of F0 or more starts a four-byte sequence, above U+FFFF, which UTF-16 writes as a
    // surrogate pair.
    if (!continuation(c)) count += c >= 0xF0 ? 2 : 1;
  }
  return count;
}

std::string Utf8::truncate(std::string_view text, std::size_t maxCodePoints) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (continuation(static_cast<unsigned char>(text[i]))) continue;
    // Stops at the next code point's first byte, so the last one kept is whole: C3 A9 61 cut to 1
    // keeps C3 A9.
    if (seen == maxCodePoints) return std::string(text.substr(0, i));
    ++seen;
  }
  return std::string(text);
}

std::string Utf8::dropLast(std::string_view text) {
  std::size_t end = text.size();
  while (end > 0 && continuation(static_cast<unsigned char>(text[end - 1]))) --end;
  if (end > 0) --end;
  return std::string(text.substr(0, end));
}

}  // namespace engine
