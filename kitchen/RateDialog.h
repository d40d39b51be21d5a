#pragma once

namespace engine {
class DialogController;
}
class UiMAnager;

// The rate dialog that the level controller opens in place of the level-completed screen: it
// answers once, remembers a like or a don't-like, opens the store page for a like, and then hands
// over to the level-completed screen. Owned by its UiMAnager.
class RateDialog {
 public:
  enum class Answer { Like, DontLike, NotNow, Close };

  RateDialog(UiMAnager& ui, engine::DialogController& dialogs);
  RateDialog(const RateDialog&) = delete;
  RateDialog& operator=(const RateDialog&) = delete;

  void open();
  // The first answer counts; later ones, while the dialog closes, are ignored.
  void answer(Answer answer);

 private:
  void close();

  UiMAnager& ui_;
  engine::DialogController& dialogs_;
};
