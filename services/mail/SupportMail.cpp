/*
 * Decides whether a player's mail may be built at all. fault runs its checks in a fixed order and
 * returns the first reason found, and hasControlCharacter serves it for the two fields that end up
 * in header lines.
 */
#include "services/mail/SupportMail.h"

#include "engine/ui/Utf8.h"

namespace support_mail {

bool hasControlCharacter(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x20 || byte == 0x7f) return true;
    // U+0080..U+009F are C2 80..C2 9F; U+2028 and U+2029 are E2 80 A8 and E2 80 A9.
    if (byte == 0xc2 && i + 1 < text.size()) {
      // The next byte decides: U+0085 (C2 85) is refused, while U+00A9 (C2 A9) passes.
      const auto next = static_cast<unsigned char>(text[i + 1]);
      if (next >= 0x80 && next <= 0x9f) return true;
    }
    if (byte == 0xe2 && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x80) {
      const auto last = static_cast<unsigned char>(text[i + 2]);
      if (last == 0xa8 || last == 0xa9) return true;
    }
  }
  return false;
}

}  // namespace support_mail

std::optional<std::string> SupportMail::fault() const {
  // Comes first because the later checks read the bytes as well-formed UTF-8. The body gets no
  // control check: its line breaks are wanted, and it travels in base64.
  if (!engine::Utf8::valid(replyTo) || !engine::Utf8::valid(subject) || !engine::Utf8::valid(body))
    return "the mail is not well-formed UTF-8";
  if (replyTo.empty()) return "the mail has no address to answer";
  if (engine::Utf8::length(replyTo) > kMaxAddressLength) return "the address is too long";
  if (support_mail::hasControlCharacter(replyTo)) return "the address holds a control character";
  if (support_mail::hasControlCharacter(subject)) return "the subject holds a control character";
  return std::nullopt;
}
