// The dialog controller: a dialog's phases, its open and close tweens, and the freeze that ends an
// opening only when no control has acted during it.

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/DialogController.h"

namespace engine {
namespace {

class Screen : public Component {
 public:
  DialogController dialogs{*this};
};

// A screen with one dialog under an overlay, both hidden as a scene authors them.
struct DialogWorld {
  testing::TestWorld t;
  GameObject& overlay = t.world().createObject("Overlay");
  GameObject& dialog = t.world().createObject("Dialog", &overlay);
  GameObject& screenObject = t.world().createObject("Screen");
  Screen& screen = screenObject.addComponent<Screen>();
  DialogController& dialogs = screen.dialogs;

  DialogWorld() {
    overlay.setActive(false);
    dialog.setActive(false);
  }
  float timeScale() { return t.world().timeScale(); }
};

constexpr DialogTween kTween{1.2f, 1.0f, 0.2f};

TEST(DialogController, AnOpeningShowsTheDialogAndFreezesOnlyOnceItsTweenHasRun) {
  DialogWorld w;
  w.dialogs.open(&w.dialog, kTween, true);
  EXPECT_TRUE(w.dialog.activeInHierarchy());
  EXPECT_EQ(w.dialogs.phase(&w.dialog), DialogPhase::Opening);
  w.t.advanceGame(0.3);  // halfway back from 1.2
  EXPECT_GT(w.dialog.localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(w.timeScale(), 1.0f);
  w.t.advanceGame(0.15);
  EXPECT_EQ(w.dialogs.phase(&w.dialog), DialogPhase::Open);
  EXPECT_FLOAT_EQ(w.dialog.localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(w.timeScale(), 0.0f);

  // Its first control claims it and resumes the game; a second tap is refused.
  EXPECT_TRUE(w.dialogs.claimAndResume(&w.dialog, "close"));
  EXPECT_FLOAT_EQ(w.timeScale(), 1.0f);
  w.t.world().setTimeScale(0.5f);
  EXPECT_FALSE(w.dialogs.claimAndResume(&w.dialog, "close again"));
  EXPECT_FLOAT_EQ(w.timeScale(), 0.5f);
  w.dialogs.markClosed(&w.dialog);
  EXPECT_FALSE(w.overlay.activeSelf());
  EXPECT_FALSE(w.dialog.activeSelf());
  EXPECT_FALSE(w.dialogs.beginClosing(w.dialog, "closed"));
}

TEST(DialogController, AControlUsedDuringTheOpeningKeepsTheGameRunning) {
  DialogWorld w;
  w.dialogs.open(&w.dialog, kTween, true);
  w.t.advanceGame(0.1);
  ASSERT_TRUE(w.dialogs.claimAndResume(&w.dialog, "resume"));
  bool closed = false;
  w.dialogs.animate(w.dialog, kTween, [&] { closed = true; });
  w.t.advance(1.0);
  EXPECT_TRUE(closed);
  EXPECT_FLOAT_EQ(w.timeScale(), 1.0f);
  EXPECT_EQ(w.dialogs.phase(&w.dialog), DialogPhase::Closing);
}

TEST(DialogController, ADialogItHasNotOpenedCountsAsOpenAndIsClaimedOnce) {
  DialogWorld w;
  EXPECT_EQ(w.dialogs.phase(&w.dialog), DialogPhase::Open);
  EXPECT_TRUE(w.dialogs.beginClosing(w.dialog, "first"));
  EXPECT_FALSE(w.dialogs.beginClosing(w.dialog, "second"));
  // Without a dialog there is nothing to claim: the control acts and the game resumes.
  w.t.world().setTimeScale(0.0f);
  EXPECT_TRUE(w.dialogs.claimAndResume(nullptr, "absent"));
  EXPECT_FLOAT_EQ(w.timeScale(), 1.0f);
  w.dialogs.open(nullptr, kTween, true);  // logged, nothing else
}

TEST(DialogController, NothingRunsOnceItsScreenIsGone) {
  DialogWorld w;
  bool done = false;
  w.dialogs.open(&w.dialog, kTween, true);
  w.dialogs.animate(w.overlay, kTween, [&] { done = true; });
  w.screenObject.destroy();
  w.t.advance(1.0);
  EXPECT_FALSE(done);
  EXPECT_FLOAT_EQ(w.timeScale(), 1.0f);
}

}  // namespace
}  // namespace engine
