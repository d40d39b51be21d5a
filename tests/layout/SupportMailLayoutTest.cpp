// The support screen as the player meets it: empty, filled in, and with a chat that runs past the
// top of its box, at its newest and scrolled to its oldest.
#include <gtest/gtest.h>

#include <string>

#include "LayoutFixture.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/InputSystem.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "meta/EmailManager.h"

namespace {

TEST(SupportMailLayout, EveryStateOfTheSupportScreenLaysOutCleanly) {
  engine::testing::TestWorld t;
  layout_test::ScreenChecker screen;
  if (!screen.probe().hasFont()) GTEST_SKIP() << "no font to measure texts with";
  ASSERT_TRUE(t.loadScene("Support"));
  auto* manager = t.component<EmailManager>("/Support");
  ASSERT_NE(manager, nullptr);
  t.advance(0.2);
  screen.expectClean(t.world(), "support screen");

  manager->subject_drop_down->setValue(2);
  manager->email_input->setText("first.last@example-host.co.uk");
  manager->message_input->setText(
      "The second stove stays grey after I bought its upgrade, even after a restart of the game.");
  t.advance(0.2);
  screen.expectClean(t.world(), "support screen filled in");

  ASSERT_TRUE(t.tap("/Support/Panel/Subject"));
  t.advance(0.1);
  ASSERT_TRUE(manager->subject_drop_down->isExpanded());
  screen.expectClean(t.world(), "subject list open");
  t.tapAt({0, -250 - 4 * 100});  // the fourth row below the subject
  t.advance(0.1);
  EXPECT_EQ(manager->subject_drop_down->value(), 3);

  // A long history: the newest bubbles at the bottom of the chat, each reply after its message.
  auto& prefs = t.prefs();
  const int count = 5;
  prefs.setInt("chat_number", count);
  for (int n = 1; n <= count; ++n) {
    prefs.setString(
        "user_messages_" + std::to_string(n),
        "My message number " + std::to_string(n) + ": the customers leave before I can serve them.");
    prefs.setString("company_messages_" + std::to_string(n), manager->auto_answer_statements[n % 3]);
  }
  ASSERT_TRUE(t.loadScene("Support"));
  t.advance(0.2);
  screen.expectClean(t.world(), "support chat");

  const engine::Vec2 chat = t.find("/Support/Panel/Chat")->position();
  t.input().pointerDown(chat);
  t.input().pointerMove(chat + engine::Vec2{0, -3000});
  t.input().pointerUp(chat + engine::Vec2{0, -3000});
  t.advance(0.2);
  screen.expectClean(t.world(), "support chat at its oldest");
}

}  // namespace
