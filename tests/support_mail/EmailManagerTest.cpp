// The shipped support screen: its checks, the send off the main thread and what it stores and
// shows, over a fake mailer and over the local SMTP servers.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/prefs/PreferenceStore.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/InputSystem.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "meta/EmailManager.h"
#include "services/mail/SmtpSupportMailer.h"
#include "services/mail/SupportMailOutbox.h"
#include "tests/support_mail/LocalSmtpServer.h"

namespace {

using engine::testing::TestWorld;

// Answers each mail as told, after the test opens its gate.
class GatedMailer final : public SupportMailer {
 public:
  MailOutcome send(const SupportMail& mail) override {
    std::unique_lock lock(mutex_);
    received_.push_back(mail);
    changed_.notify_all();
    changed_.wait(lock, [this] { return open_; });
    return answer_;
  }
  void hold() {
    std::lock_guard lock(mutex_);
    open_ = false;
  }
  void release() {
    std::lock_guard lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }
  void answer(MailOutcome outcome) {
    std::lock_guard lock(mutex_);
    answer_ = std::move(outcome);
  }
  std::vector<SupportMail> received() {
    std::lock_guard lock(mutex_);
    return received_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool open_ = true;
  MailOutcome answer_{true, {}};
  std::vector<SupportMail> received_;
};

class SupportScreen {
 public:
  explicit SupportScreen(std::shared_ptr<SupportMailer> mailer) {
    t.world().setService<SupportMailOutbox>(std::make_unique<SupportMailOutbox>(std::move(mailer)));
    open();
  }

  // A scene that does not load fails the test (as an exception) before anything reads it.
  void open() {
    manager = t.loadScene("Support") ? t.component<EmailManager>("/Support") : nullptr;
    if (!manager) throw std::runtime_error("the support scene does not load with its EmailManager");
    t.advanceFrames(1);  // the screen starts: the chat is rebuilt
  }

  void fill(int subject, const std::string& address, const std::string& message) {
    manager->subject_drop_down->setValue(subject);
    manager->email_input->setText(address);
    manager->message_input->setText(message);
  }

  // Fills the screen and taps send while the mailer holds the mail.
  void sendHeldBy(GatedMailer& mailer) {
    mailer.hold();
    fill(1, "player@example.com", "Hello");
    ASSERT_TRUE(t.tap("/Support/Panel/Send"));
  }

  // Taps send and runs frames, in real time, until the screen has the result.
  void send() {
    ASSERT_TRUE(t.tap("/Support/Panel/Send"));
    waitForResult();
  }
  void waitForResult() {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (manager->sending() && std::chrono::steady_clock::now() < until) {
      t.advanceFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_FALSE(manager->sending()) << "the send never finished";
  }

  engine::PreferenceStore& prefs() { return t.prefs(); }

  // The bubbles under the chat panel: text, whether the player's mark shows, whether all of the
  // bubble is in sight in the chat's box.
  struct Bubble {
    std::string text;
    bool fromPlayer;
    bool shown;
  };
  std::vector<Bubble> bubbles() {
    std::vector<Bubble> out;
    engine::GameObject* box = t.find("/Support/Panel/Chat");
    engine::GameObject* panel = manager->chat_inner_panel.get();
    for (std::size_t i = 0; i < panel->childCount(); ++i) {
      engine::GameObject* b = panel->child(i);
      const engine::Vec2 half = b->size() * 0.5f;
      const bool shown = b->activeInHierarchy() && box->containsWorldPoint(b->localToWorld(half * -1.0f)) &&
                         box->containsWorldPoint(b->localToWorld(half));
      out.push_back(
          {b->find("Text")->getComponent<engine::Text>()->text(), b->find("Player")->activeSelf(), shown});
    }
    return out;
  }

  // Drags the chat by `rise` design units (positive: the bubbles move up) with the pointer.
  void dragChat(float rise) {
    const engine::Vec2 from = t.find("/Support/Panel/Chat")->position();
    t.input().pointerDown(from);
    t.input().pointerMove(from + engine::Vec2{0, rise / 2});
    t.input().pointerMove(from + engine::Vec2{0, rise});
    t.input().pointerUp(from + engine::Vec2{0, rise});
    t.advanceFrames(1);
  }

  TestWorld t;
  EmailManager* manager = nullptr;
};

std::vector<std::string> shippedReplies(EmailManager& manager) { return manager.auto_answer_statements; }

TEST(EmailManager, EachSendStoresMessageAndReplyAndTheChatComesBackInOrder) {
  auto mailer = std::make_shared<GatedMailer>();
  SupportScreen screen(mailer);
  for (int i = 1; i <= 3; ++i) {
    screen.fill(2, "player@example.com", "Message " + std::to_string(i));
    screen.send();
  }
  auto& prefs = screen.prefs();
  EXPECT_EQ(prefs.getInt("chat_number"), 3);
  EXPECT_EQ(prefs.getString("user_messages_3"), "Message 3");
  const auto replies = shippedReplies(*screen.manager);
  EXPECT_NE(std::find(replies.begin(), replies.end(), prefs.getString("company_messages_3")), replies.end());
  EXPECT_EQ(prefs.getString("user_email_id"), "player@example.com");

  const auto mails = mailer->received();
  ASSERT_EQ(mails.size(), 3u);
  EXPECT_EQ(mails[0].replyTo, "player@example.com");
  EXPECT_EQ(mails[0].subject, "Report a problem");
  EXPECT_EQ(mails[0].body, "Brasserly  ---   player@example.com --- Message 1");

  // After a send: the placeholder subject, the stored address, an empty message and counter.
  EXPECT_EQ(screen.manager->subject_drop_down->value(), 0);
  EXPECT_EQ(screen.manager->email_input->text(), "player@example.com");
  EXPECT_EQ(screen.manager->message_input->text(), "");
  EXPECT_EQ(screen.manager->char_limit_txt->text(), "0/150");

  screen.manager->email_input->setText("");
  screen.open();
  EXPECT_EQ(screen.manager->email_input->text(), "player@example.com");
  const auto bubbles = screen.bubbles();
  ASSERT_EQ(bubbles.size(), 6u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(bubbles[2 * i].text, "Message " + std::to_string(i + 1));
    EXPECT_TRUE(bubbles[2 * i].fromPlayer);
    EXPECT_EQ(bubbles[2 * i + 1].text, prefs.getString("company_messages_" + std::to_string(i + 1)));
    EXPECT_FALSE(bubbles[2 * i + 1].fromPlayer);
  }
  // The newest four fit the chat; the oldest wait above it.
  EXPECT_FALSE(bubbles[0].shown);
  EXPECT_FALSE(bubbles[1].shown);
  EXPECT_TRUE(bubbles[2].shown && bubbles[5].shown);
}

TEST(EmailManager, TheChatScrollsToTheOldestAndBackAndShowsEachNewMessage) {
  auto mailer = std::make_shared<GatedMailer>();
  SupportScreen screen(mailer);
  auto& prefs = screen.prefs();
  prefs.setInt("chat_number", 6);
  for (int n = 1; n <= 6; ++n) {
    prefs.setString("user_messages_" + std::to_string(n), "Message " + std::to_string(n));
    prefs.setString("company_messages_" + std::to_string(n), "Reply " + std::to_string(n));
  }
  screen.open();
  auto shownTexts = [&] {
    std::vector<std::string> out;
    for (const auto& b : screen.bubbles())
      if (b.shown) out.push_back(b.text);
    return out;
  };
  const std::vector<std::string> newest{"Message 5", "Reply 5", "Message 6", "Reply 6"};
  EXPECT_EQ(shownTexts(), newest) << "the chat opens on the newest messages";

  // Dragged down, far: the oldest show at the top, and no further.
  screen.dragChat(-5000);
  EXPECT_EQ(shownTexts(), (std::vector<std::string>{"Message 1", "Reply 1", "Message 2", "Reply 2"}));
  EXPECT_FLOAT_EQ(screen.manager->chat_scroll->normalizedPosition().y, 1.0f);
  // Back up, far: the newest again, the last bubble above the box's bottom edge.
  screen.dragChat(5000);
  EXPECT_EQ(shownTexts(), newest);

  // Read from the top, the player sends: the chat shows the new message and its reply.
  screen.dragChat(-5000);
  screen.fill(1, "player@example.com", "Message 7");
  screen.send();
  const auto all = screen.bubbles();
  ASSERT_EQ(all.size(), 14u);
  EXPECT_TRUE(all[12].shown && all[13].shown);
  EXPECT_EQ(all[12].text, "Message 7");
  EXPECT_FALSE(all[0].shown);
}

TEST(EmailManager, NothingIsSentWithoutMessageAddressSubjectOrAValidAddress) {
  struct Case {
    const char* what;
    int subject;
    std::string address;
    std::string message;
    std::string addressAfter;
  };
  const std::string tooLong = std::string(250, 'a') + "@b.com";  // 256 characters, pattern or not
  const std::vector<Case> cases{
      {"no message", 1, "player@example.com", "", "player@example.com"},
      {"no address", 1, "", "Hello", ""},
      {"the placeholder subject", 0, "player@example.com", "Hello", "player@example.com"},
      {"an invalid address", 1, "player@example", "Hello", "kept@example.com"},
      {"an address with a line break", 1, "player@example.com\nBcc: x@y.com", "Hello", "kept@example.com"},
      {"an address over 254 characters", 1, tooLong, "Hello", "kept@example.com"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto mailer = std::make_shared<GatedMailer>();
    SupportScreen screen(mailer);
    screen.prefs().setString("user_email_id", "kept@example.com");
    screen.fill(c.subject, c.address, c.message);
    screen.send();
    EXPECT_TRUE(mailer->received().empty());
    EXPECT_EQ(screen.prefs().getInt("chat_number"), 0);
    EXPECT_EQ(screen.manager->email_input->text(), c.addressAfter);
    EXPECT_EQ(screen.prefs().getString("user_email_id"), "kept@example.com");
  }
}

TEST(EmailManager, WhileAMailIsOnItsWayTheGameRunsAndSendTakesNoSecondPress) {
  auto mailer = std::make_shared<GatedMailer>();
  SupportScreen screen(mailer);
  screen.sendHeldBy(*mailer);
  const double before = screen.t.world().time().time();
  screen.t.advance(0.5);
  EXPECT_GT(screen.t.world().time().time(), before);
  EXPECT_TRUE(screen.manager->sending());
  EXPECT_FALSE(screen.manager->send_button->isInteractable());
  screen.manager->SendEmail();  // as a tap on a dimmed button would, if it got through
  screen.t.advance(0.2);
  EXPECT_EQ(screen.prefs().getInt("chat_number"), 0);

  mailer->release();
  screen.waitForResult();
  EXPECT_EQ(mailer->received().size(), 1u);
  EXPECT_EQ(screen.prefs().getInt("chat_number"), 1);
  EXPECT_TRUE(screen.manager->send_button->isInteractable());
}

TEST(EmailManager, AFailedSendStoresNothingAndKeepsWhatThePlayerTyped) {
  auto mailer = std::make_shared<GatedMailer>();
  mailer->answer({false, "the mail server cannot be reached"});
  SupportScreen screen(mailer);
  screen.fill(3, "player@example.com", "Hello");
  screen.send();
  EXPECT_EQ(screen.prefs().getInt("chat_number"), 0);
  EXPECT_FALSE(screen.prefs().hasKey("user_messages_1"));
  EXPECT_TRUE(screen.bubbles().empty());
  EXPECT_EQ(screen.manager->subject_drop_down->value(), 3);
  EXPECT_EQ(screen.manager->message_input->text(), "Hello");
  // The address passed its test, which stores it before the mail goes.
  EXPECT_EQ(screen.prefs().getString("user_email_id"), "player@example.com");
  EXPECT_TRUE(screen.manager->send_button->isInteractable());
}

TEST(EmailManager, AScreenClosedWhileSendingIsLeftAlone) {
  auto mailer = std::make_shared<GatedMailer>();
  SupportScreen screen(mailer);
  screen.sendHeldBy(*mailer);
  ASSERT_TRUE(screen.t.loadScene("Demo"));
  mailer->release();
  for (int i = 0; i < 50; ++i) {
    screen.t.advanceFrames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_EQ(mailer->received().size(), 1u);
  EXPECT_EQ(screen.prefs().getInt("chat_number"), 0);
}

TEST(EmailManager, TheCounterCountsCharactersUpToTheFieldsLimit) {
  SupportScreen screen(std::make_shared<GatedMailer>());
  auto& message = *screen.manager->message_input;
  message.setText("Hi 👋");
  EXPECT_EQ(screen.manager->char_limit_txt->text(), "4/150");
  message.setText(std::string(150, 'x'));
  EXPECT_EQ(screen.manager->char_limit_txt->text(), "150/150");
  message.setText(std::string(400, 'y'));
  EXPECT_EQ(screen.manager->char_limit_txt->text(), "150/150");
}

// The screen over real SMTP: a delivered mail is stored; a server that cannot be trusted with the
// login, or that refuses it, stores nothing.
TEST(EmailManager, OverSmtpOnlyADeliveredMailIsStored) {
  support_mail_test::LocalSmtpServer server;
  ASSERT_TRUE(server.ok()) << server.error();
  {
    SupportScreen screen(std::make_shared<SmtpSupportMailer>(server.settings("tls")));
    screen.fill(1, "player@example.com", "It works");
    screen.send();
    EXPECT_EQ(screen.prefs().getInt("chat_number"), 1);
    const auto mails = server.mails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0]["body"], "Brasserly  ---   player@example.com --- It works");
  }
  auto wrongPassword = server.settings("tls");
  wrongPassword.password = "wrong";
  for (const auto& settings : {server.settings("plain"), wrongPassword}) {
    SupportScreen screen(std::make_shared<SmtpSupportMailer>(settings));
    screen.fill(1, "player@example.com", "Refused");
    screen.send();
    EXPECT_EQ(screen.prefs().getInt("chat_number"), 0);
    EXPECT_EQ(screen.manager->message_input->text(), "Refused");
  }
  EXPECT_EQ(server.mails().size(), 1u);
}

}  // namespace
