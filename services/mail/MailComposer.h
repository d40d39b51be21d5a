#pragma once

#include <ctime>
#include <string>
#include <string_view>

#include "services/mail/SupportMail.h"

// Writes a support mail as the text an SMTP server takes (CRLF line ends, no line over 78
// characters): From is the account's mailbox, the player's address is in Reply-To, the subject is
// sent as is when it is short printable ASCII and as UTF-8 encoded words otherwise, and the body
// is UTF-8 in base64, so neither a long line nor a line holding a lone "." can reach the server.
// The caller has checked the mail (SupportMail::fault).
class MailComposer {
 public:
  struct Header {
    std::string from;       // the account's own mailbox
    std::string to;         // the support mailbox
    std::string date;       // RFC 5322 date (dateOf)
    std::string messageId;  // without the angle brackets
  };

  static std::string compose(const SupportMail& mail, const Header& header);

  // The value of a header field named `name` holding `text`: itself when it is printable ASCII
  // that fits one line and reads as no encoded word, else encoded words folded onto lines of their
  // own, none splitting a character.
  static std::string headerText(std::string_view name, std::string_view text);
  static std::string base64(std::string_view bytes);
  // "Sat, 26 Dec 2026 21:53:02 +0000" (UTC).
  static std::string dateOf(std::time_t when);
  // True for an address that can stand in a header without SMTPUTF8: printable ASCII only.
  static bool isAsciiAddress(std::string_view address);
};
