#pragma once

#include <optional>

#include "services/mail/SupportMailSettings.h"
#include "services/mail/SupportMailer.h"

// Support mail over SMTP submission with libcurl: the connection must be upgraded with STARTTLS
// before anything else is said (a server that does not offer it is refused, so the login never
// travels in the clear), the server's certificate must chain to a trusted authority and name the
// host, and the login is the account's. Without settings every send fails as a refused one does.
class SmtpSupportMailer final : public SupportMailer {
 public:
  explicit SmtpSupportMailer(std::optional<SupportMailSettings> settings);

  MailOutcome send(const SupportMail& mail) override;

  // Seconds to reach the server, and for the whole submission.
  static constexpr long kConnectSeconds = 15;
  static constexpr long kSubmitSeconds = 60;

 private:
  std::optional<SupportMailSettings> settings_;
};
