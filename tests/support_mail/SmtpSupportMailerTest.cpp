// Support mail over SMTP to local servers: what arrives, and what is refused before a login or a
// mail can go where it must not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/mail/SmtpSupportMailer.h"
#include "tests/support_mail/LocalSmtpServer.h"

namespace {

using support_mail_test::LocalSmtpServer;

// Each test gets its own server and folder, so mails and logins start out empty and counts such as
// "exactly one" hold.
class SmtpSupportMailerTest : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, so a machine without openssl or
  // aiosmtpd reports the reason instead of a row of confusing mail errors.
  void SetUp() override { ASSERT_TRUE(server.ok()) << server.error(); }

  MailOutcome send(const std::string& which, const SupportMail& mail) {
    return SmtpSupportMailer(server.settings(which)).send(mail);
  }

  // No setting, the password least of all, shows in what the player or a log could see.
  void expectNoSettingIn(const std::string& text, const SupportMailSettings& s) {
    // The port is searched for as decimal text. Every setting must be non-empty, because an empty
    // string is found in any text and would fail the check.
    for (const std::string& secret : {s.password, s.account, s.mailbox, s.host, std::to_string(s.port)})
      EXPECT_EQ(text.find(secret), std::string::npos) << "\"" << text << "\" gives away a setting";
  }

  LocalSmtpServer server;
};

std::vector<std::string> headerNames(const nlohmann::json& mail) {
  std::vector<std::string> names;
  // Each header is a pair of name and value; the names keep their order and their duplicates.
  for (const auto& h : mail["headers"]) names.push_back(h[0].get<std::string>());
  return names;
}

// Compared as a whole vector, so a missing, extra, repeated or reordered header fails. That is how
// a smuggled Bcc line would show up.
const std::vector<std::string> kHeaders{"From",         "To",           "Reply-To",
                                        "Subject",      "Date",         "Message-ID",
                                        "MIME-Version", "Content-Type", "Content-Transfer-Encoding"};

TEST_F(SmtpSupportMailerTest, MailArrivesOverTlsFromTheAccountWithThePlayerInReplyTo) {
  // The runs of spaces and dashes in the body are there to catch any trimming or reflowing on the
  // way.
  const SupportMail mail{"player.one@example-host.co.uk", "Report a problem",
                         "Brasserly  ---   player.one@example-host.co.uk --- The oven burns everything."};
  const MailOutcome outcome = send("tls", mail);
  ASSERT_TRUE(outcome.sent) << outcome.error;

  const auto mails = server.mails();
  ASSERT_EQ(mails.size(), 1u);
  const auto& got = mails[0];
  EXPECT_TRUE(got["tls"].get<bool>());
  // The envelope sender is the account that logs in. The player's address appears in Reply-To, so
  // the mail is never sent in the player's name.
  EXPECT_EQ(got["mail_from"], "desk@panquette.test");
  EXPECT_EQ(got["rcpt_tos"], nlohmann::json::array({"help@panquette.test"}));
  EXPECT_EQ(headerNames(got), kHeaders);
  // Positions 0, 1 and 2 are From, To and Reply-To, as fixed by the kHeaders comparison above.
  EXPECT_EQ(got["headers"][0][1], "desk@panquette.test");
  EXPECT_EQ(got["headers"][1][1], "help@panquette.test");
  EXPECT_EQ(got["headers"][2][1], "player.one@example-host.co.uk");
  EXPECT_EQ(got["subject"], "Report a problem");
  EXPECT_EQ(got["body"], mail.body);
  EXPECT_TRUE(got["defects"].empty()) << got["defects"].dump();
  const auto logins = server.logins();
  ASSERT_EQ(logins.size(), 1u);
  // One send makes exactly one login, accepted and made after the connection was encrypted.
  EXPECT_TRUE(logins[0]["ok"].get<bool>() && logins[0]["tls"].get<bool>());
}

// Texts a player (or a hostile scene file) could hand in: each arrives exactly as sent, under the
// same header lines, and no line of the mail grows past what SMTP allows.
TEST_F(SmtpSupportMailerTest, AwkwardTextsArriveIntactWithoutSplittingAHeader) {
  const std::string rtl = "\u202Eevil\u202C \u05E9\u05DC\u05D5\u05DD";  // override, Hebrew
  const std::string combining = "Cafe\u0301 \u0928\u092E\u0938\u094D\u0924\u0947";
  struct Case {
    const char* what;
    std::string subject;
    std::string body;
  };
  // Most cases aim at one step of the encoding. Text that already looks like an encoded word must
  // come back as typed, not decoded to something else. A line holding a single dot ends the data
  // in SMTP, so leading dots have to be escaped by the sender and restored by the receiver.
  const std::vector<Case> cases{
      {"accented and emoji", "Problème avec le café ☕ 🍳", "Très bien, merci ! 👍"},
      {"right-to-left and combining marks", rtl + " " + combining, rtl + "\n" + combining},
      {"a 10,000-character subject", std::string(10000, 'x'), "short"},
      {"a 10,000-character subject beyond ASCII",
       [] {
         std::string s;
         // Appended in a loop because the fill constructor repeats a single byte, while this
         // letter takes two in UTF-8: 5,000 letters make 10,000 bytes. Folding must not cut
         // between the two.
         for (int i = 0; i < 5000; ++i) s += "é";
         return s;
       }(),
       "short"},
      {"an encoded word typed by the player", "=?UTF-8?B?QmNjOiB4?=", "body"},
      {"a 100 KB message", "Long", std::string(100 * 1024, 'm')},
      {"lone dots that would end the data", "Dots", "line one\r\n.\r\nline two\n.\n.\r\n..\r\n."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const MailOutcome outcome = send("tls", {"player@example.com", c.subject, c.body});
    ASSERT_TRUE(outcome.sent) << outcome.error;
    const auto mails = server.mails();
    ASSERT_FALSE(mails.empty());
    // The cases share one server and its mails pile up, so the newest is the last one.
    const auto& got = mails.back();
    EXPECT_EQ(headerNames(got), kHeaders);
    EXPECT_EQ(got["subject"].get<std::string>(), c.subject);
    EXPECT_EQ(got["body"].get<std::string>(), c.body);
    // Holding to 78 means the long subjects must be folded and the 100 KB body, a single line as
    // given, must be broken up in transit and joined again.
    EXPECT_LE(got["longest_line"].get<int>(), 78);
  }
}

TEST_F(SmtpSupportMailerTest, AddressOrSubjectThatCouldAddHeaderLinesIsRefusedBeforeConnecting) {
  // Each entry has one fault, in the reply address or in the subject, with a harmless body. The
  // explicit length 8 keeps the NUL inside "Hi\0there"; without it the string would end after
  // "Hi". The long address comes to 312 characters, 300 before the @ sign.
  const std::vector<SupportMail> hostile{
      {"player@example.com\r\nBcc: all@example.com", "Subject", "body"},
      {"player@example.com\nBcc: all@example.com", "Subject", "body"},
      {"player@example.com", "Hi\r\nBcc: all@example.com", "body"},
      {"player@example.com", "Hi\rthere", "body"},
      {"player@example.com", std::string("Hi\0there", 8), "body"},
      {"player@example.com", "Hi\x1b[31m", "body"},
      {"player@example.com", "Hi\u0085there", "body"},  // next line
      {"player@example.com", "Hi\u2028there", "body"},  // line separator
      {std::string(300, 'a') + "@example.com", "Subject", "body"},
      {"player@example.com", "Bad \xff byte", "body"},
  };
  for (const SupportMail& mail : hostile) {
    // Cutting the address to 40 characters keeps the trace of the 312-character case readable.
    SCOPED_TRACE(mail.replyTo.substr(0, 40) + " / " + mail.subject);
    const MailOutcome outcome = send("tls", mail);
    EXPECT_FALSE(outcome.sent);
    EXPECT_FALSE(outcome.error.empty());
  }
  // Checked once after the loop: the server outlives all the sends, so a single mail let through
  // by any entry would still be here.
  EXPECT_TRUE(server.mails().empty());
  EXPECT_TRUE(server.logins().empty()) << "a refused mail must not even log in";
}

// Each refusal fails the send with the game's own words, gives no setting away, and delivers
// nothing; without STARTTLS the login is never sent at all.
TEST_F(SmtpSupportMailerTest, ServersThatCannotBeTrustedOrRefuseTheLoginAreRefused) {
  struct Case {
    const char* server;
    const char* error;
    bool wrongPassword;
  };
  // The first three cases use the right password and differ only in the server; the last uses the
  // good server with a wrong password, so each message can be tied to one cause.
  const std::vector<Case> cases{
      {"plain", "does not offer STARTTLS", false},
      {"untrusted", "certificate is not trusted", false},
      {"wrongname", "certificate is not trusted", false},
      {"tls", "refused the login", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.server);
    SupportMailSettings settings = server.settings(c.server);
    if (c.wrongPassword) settings.password = "not-" + settings.password;
    const MailOutcome outcome = SmtpSupportMailer(settings).send({"player@example.com", "Hello", "body"});
    EXPECT_FALSE(outcome.sent);
    // Only a fragment is matched, so the wording around it can change without touching this test.
    EXPECT_NE(outcome.error.find(c.error), std::string::npos) << outcome.error;
    expectNoSettingIn(outcome.error, settings);
  }
  EXPECT_TRUE(server.mails().empty());
  // The wrong password does reach the "tls" server, so the login list need not be empty; what
  // matters is that every entry was encrypted.
  for (const auto& login : server.logins())
    EXPECT_TRUE(login["tls"].get<bool>()) << "a login went in the clear";
}

// A plain TEST rather than the fixture, since no server is involved: the mailer is built from an
// empty optional and must report failure through the outcome.
TEST(SmtpSupportMailer, WithoutSettingsASendFailsAsARefusedOneDoes) {
  const MailOutcome outcome = SmtpSupportMailer(std::nullopt).send({"player@example.com", "Hello", "body"});
  EXPECT_FALSE(outcome.sent);
  EXPECT_EQ(outcome.error, "support mail is not set up");
}

}  // namespace
