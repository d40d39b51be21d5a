/*
 * Turns a support mail into the text of one message: header lines, a blank line, then the body in
 * base64. compose drives the rest: it takes sender, recipient, date and message id ready-made in
 * Header and passes the subject through headerText. The encoded subject and the body share one
 * base64 encoder. Nothing is kept between calls, so each result depends on its arguments alone.
 */
#include "services/mail/MailComposer.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

constexpr std::size_t kLineLimit = 78;
// "=?UTF-8?B?" and "?=" around each encoded word's base64.
constexpr std::size_t kWordFrame = 12;
// An encoded word is at most 75 characters: 45 bytes of text (60 base64 characters) with its frame.
constexpr std::size_t kWordBytes = 45;

bool printableAscii(std::string_view text) {
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte > 0x7e) return false;
  }
  return true;
}

// Length of the UTF-8 sequence that starts with `lead` (well-formed text).
std::size_t sequenceLength(unsigned char lead) {
  // Expects a lead byte: a continuation byte (80..BF) would fall through to the 2 at the end.
  if (lead < 0x80) return 1;
  if (lead >= 0xf0) return 4;
  if (lead >= 0xe0) return 3;
  return 2;
}

}  // namespace

std::string MailComposer::base64(std::string_view bytes) {
  static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  // Adding 2 to i, not taking it from size(), keeps inputs under two bytes from wrapping around.
  // "Man" (4d 61 6e) gives the digits 19, 22, 5, 46: "TWFu".
  for (; i + 2 < bytes.size(); i += 3) {
    const unsigned v = static_cast<unsigned char>(bytes[i]) << 16 |
                       static_cast<unsigned char>(bytes[i + 1]) << 8 |
                       static_cast<unsigned char>(bytes[i + 2]);
    out += kDigits[v >> 18 & 63];
    out += kDigits[v >> 12 & 63];
    out += kDigits[v >> 6 & 63];
    out += kDigits[v & 63];
  }
  // One or two bytes are left over and are padded to a full group: "M" gives "TQ==", "Ma" gives
  // "TWE=".
  if (i < bytes.size()) {
    unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    out += kDigits[v >> 18 & 63];
    out += kDigits[v >> 12 & 63];
    out += i + 1 < bytes.size() ? kDigits[v >> 6 & 63] : '=';
    out += '=';
  }
  return out;
}

std::string MailComposer::headerText(std::string_view name, std::string_view text) {
  // The 2 counts the ": " after the name, so a subject of up to 69 characters can go as is (7 + 2
  // + 69 = 78).
  const bool plain = printableAscii(text) && name.size() + 2 + text.size() <= kLineLimit &&
                     text.find("=?") == std::string_view::npos;
  if (plain) return std::string(text);
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    // The first word shares its line with the field's name; the others start after one space.
    const std::size_t taken = out.empty() ? name.size() + 2 : 1;
    const std::size_t room = std::min(kWordBytes, (kLineLimit - taken - kWordFrame) / 4 * 3);
    std::size_t end = i;
    while (end < text.size()) {
      const std::size_t next = end + sequenceLength(static_cast<unsigned char>(text[end]));
      // Stops before the character that would not fit, so each word decodes to complete UTF-8 by
      // itself.
      if (next - i > room) break;
      end = next;
    }
    if (!out.empty()) out += "\r\n ";
    out += "=?UTF-8?B?" + base64(text.substr(i, end - i)) + "?=";
    i = end;
  }
  return out;
}

std::string MailComposer::dateOf(std::time_t when) {
  static constexpr std::array<const char*, 7> kDays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr std::array<const char*, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::tm utc{};
  // gmtime_r fills the caller's own struct; gmtime would share one buffer between threads.
  gmtime_r(&when, &utc);
  char text[64];
  std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d +0000",
                kDays[static_cast<std::size_t>(utc.tm_wday)], utc.tm_mday,
                kMonths[static_cast<std::size_t>(utc.tm_mon)], utc.tm_year + 1900, utc.tm_hour, utc.tm_min,
                utc.tm_sec);
  return text;
}

bool MailComposer::isAsciiAddress(std::string_view address) { return printableAscii(address); }

std::string MailComposer::compose(const SupportMail& mail, const Header& header) {
  std::string out;
  out += "From: " + header.from + "\r\n";
  out += "To: " + header.to + "\r\n";
  // An address with letters beyond ASCII cannot stand in a header of a plain SMTP mail; it still
  // reaches support in the body.
  if (isAsciiAddress(mail.replyTo)) out += "Reply-To: " + mail.replyTo + "\r\n";
  out += "Subject: " + headerText("Subject", mail.subject) + "\r\n";
  out += "Date: " + header.date + "\r\n";
  out += "Message-ID: <" + header.messageId + ">\r\n";
  out += "MIME-Version: 1.0\r\n";
  out += "Content-Type: text/plain; charset=UTF-8\r\n";
  out += "Content-Transfer-Encoding: base64\r\n";
  out += "\r\n";
  const std::string body = base64(mail.body);
  // 76 characters are 19 whole base64 groups, or 57 bytes of text, a line. An empty body adds no
  // line.
  for (std::size_t i = 0; i < body.size(); i += 76) out += body.substr(i, 76) + "\r\n";
  return out;
}
