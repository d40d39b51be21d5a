#pragma once

#include <optional>
#include <string>
#include <string_view>

// What the player hands to support: the address to answer, the subject and the body text. The
// sender and the recipient are the account's settings, never the player's.
struct SupportMail {
  std::string replyTo;
  std::string subject;
  std::string body;

  // Why the mail must not be built, or nullopt. An address or a subject with a line break or any
  // other control character could add header lines of its own, so it is refused; so is text that
  // is not well-formed UTF-8 and an address longer than an address can be.
  std::optional<std::string> fault() const;

  static constexpr std::size_t kMaxAddressLength = 254;
};

namespace support_mail {

// A code point that ends or breaks a header line: C0 and C1 controls, DEL, and the Unicode line
// and paragraph separators.
bool hasControlCharacter(std::string_view utf8);

}  // namespace support_mail
