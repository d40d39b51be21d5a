#pragma once

// The local SMTP servers of tests/support_mail/smtp_server.py, started by a test on the loopback
// address with certificates made for it by openssl, and stopped with it. Nothing reaches past the
// machine.

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/testing/TempDir.h"
#include "services/mail/SupportMailSettings.h"

namespace support_mail_test {

class LocalSmtpServer {
 public:
  // Starts the servers; ok() is false, with error() saying why, when it could not.
  LocalSmtpServer();
  ~LocalSmtpServer();
  LocalSmtpServer(const LocalSmtpServer&) = delete;
  LocalSmtpServer& operator=(const LocalSmtpServer&) = delete;

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }

  // Settings that reach one of the servers ("tls", "plain", "untrusted", "wrongname") with the
  // right login, trusting the test's authorities only.
  SupportMailSettings settings(const std::string& server) const;
  const std::string& password() const { return password_; }

  // The mails received so far, in order (see smtp_server.py for their fields).
  std::vector<nlohmann::json> mails() const;
  // Logins tried so far: {"ok": bool, "tls": bool} each.
  std::vector<nlohmann::json> logins() const;

 private:
  bool run(const std::string& command);

  engine::test::TempDir folder_;
  std::string password_;
  nlohmann::json ports_;
  std::string error_;
  int pid_ = -1;
  int toServer_ = -1;
};

}  // namespace support_mail_test
