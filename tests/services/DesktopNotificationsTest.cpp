/*
 * Drives the scheduler over a schedule file in a temporary folder, with a clock the tests move by
 * hand. Each call of scheduler() builds a new object on the same file and clock, so a later one
 * stands for the next run of the game. The titles shown by all of them gather in one vector.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/services/ManualClock.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempDir.h"
#include "platform/DesktopNotificationScheduler.h"

namespace {

class DesktopNotifications : public ::testing::Test {
 protected:
  std::filesystem::path file() const { return dir.path() / DesktopNotificationScheduler::kFileName; }
  DesktopNotificationScheduler scheduler() {
    return DesktopNotificationScheduler(file(), clock, [this](const LocalNotification& n) {
      shown.push_back(n.title);
      return true;
    });
  }
  static LocalNotification notice(const std::string& title, std::int64_t delay) {
    LocalNotification n;
    n.title = title;
    n.message = title + " message";
    n.smallIcon = "bell";
    n.delaySeconds = delay;
    return n;
  }

  engine::test::TempDir dir;
  engine::ManualClock clock{63'900'000'000'000};
  std::vector<std::string> shown;
};

TEST_F(DesktopNotifications, DueNoticesShowInOrderOnceAndTheScheduleOutlivesTheGame) {
  {
    auto first = scheduler();
    first.schedule(notice("Panquette", 23 * 3600));
    first.schedule(notice("Energy Restored", 600));
    first.showDue();
    EXPECT_TRUE(shown.empty());
  }
  clock.advanceSeconds(24 * 3600);  // the game was closed meanwhile
  auto next = scheduler();
  ASSERT_EQ(next.pending().size(), 2u);
  // Pending notices keep the order of scheduling, while showing goes by due time: index 1 here is
  // the first one shown below.
  EXPECT_EQ(next.pending()[1].notification.message, "Energy Restored message");
  next.showDue();
  next.showDue();
  EXPECT_EQ(shown, (std::vector<std::string>{"Energy Restored", "Panquette"}));
  // A new scheduler knows only what the file holds, so this proves the removal was written too.
  EXPECT_TRUE(scheduler().pending().empty());
}

TEST_F(DesktopNotifications, CancellingForgetsEveryPendingNotice) {
  auto s = scheduler();
  s.schedule(notice("Panquette", 10));
  s.cancelAll();
  clock.advanceSeconds(20);
  s.showDue();
  EXPECT_TRUE(shown.empty());
  EXPECT_TRUE(scheduler().pending().empty());
}

TEST_F(DesktopNotifications, ADamagedScheduleIsDroppedWithALine) {
  // The id 4294967297 is 2^32 + 1 and would shrink to 1 in 32 bits; the due time 2^64 - 1 would
  // become -1 when signed.
  for (const char* text :
       {"{not json", R"([{"id": 1, "due": "soon", "title": "x", "message": "y", "icon": "z"}])",
        R"({"id": 1})",
        // An id or a due time past what the game counts in would be read as another number.
        R"([{"id": 4294967297, "due": 1, "title": "x", "message": "y", "icon": "z"}])",
        R"([{"id": 1, "due": 18446744073709551615, "title": "x", "message": "y", "icon": "z"}])"}) {
    // The temporary stream closes at the end of this statement, so the text is on disk before a
    // scheduler reads it.
    std::ofstream(file()) << text;
    engine::test::LogCapture log;
    EXPECT_TRUE(scheduler().pending().empty()) << text;
    EXPECT_TRUE(log.mentions("is damaged")) << text;
  }
}

}  // namespace
