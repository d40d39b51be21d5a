#pragma once

#include <string>

#include "services/mail/SupportMail.h"

// The result of one submission. `error` says what went wrong in the game's words; it never holds
// a setting (host, mailbox, account, password) or what the server answered.
struct MailOutcome {
  bool sent = false;
  std::string error;
};

// Sends support mail. send blocks until the mail is submitted or has failed; it is called off the
// main thread (SupportMailOutbox), so an implementation touches no game state.
class SupportMailer {
 public:
  virtual ~SupportMailer() = default;
  virtual MailOutcome send(const SupportMail& mail) = 0;
};
