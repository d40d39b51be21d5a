#pragma once

#include <cstddef>
#include <functional>

namespace engine {
class DialogController;
}
class UiMAnager;

// The continue offer of a missed task: more time or four more customers for a rewarded advert or
// a continue booster (the first use of each kind free), the buy control through the in-level
// shop, or refusing, which fails the level. Each offer is taken once. Owned by its UiMAnager,
// whose fields it works on (the scenes author them there).
class ContinueOffer {
 public:
  // The offer dialog as the kitchen scenes build it: its first child holds the controls.
  static constexpr std::size_t kBodyChild = 0;
  // In the body: the child that gets the inert button at creation.
  static constexpr std::size_t kInertButtonChild = 0;
  // In the body: the advert control, shown at each opening, and the free variant's control in
  // its place, hidden at each opening.
  static constexpr std::size_t kAdvertControlChild = 7;
  static constexpr std::size_t kFreeControlChild = 8;

  ContinueOffer(UiMAnager& ui, engine::DialogController& dialogs);
  ContinueOffer(const ContinueOffer&) = delete;
  ContinueOffer& operator=(const ContinueOffer&) = delete;

  // Adds the button without an action that the dialog's body carries.
  void addInertButton();
  // Opens the offer, or fails the level at once when the scene's counter says so.
  void show();
  void refuse();
  // Shows the rewarded advert whose end grants the continue, or the no-advert notice.
  void watchAdvert();
  void grant();
  void buy();
  // Continues from the booster stock (free the first time); refused when the stock is empty.
  void useBooster(bool extraCustomers);
  // The free variant of the offer's controls.
  void showFreeVariant();

 private:
  // The offer is up and none of its controls has acted yet.
  bool isOpen() const;
  // Claims the offer for the advert grant or the buy control, resumes the game and plays the
  // control's sounds.
  bool take();
  // Closes the offer's tween, then `then`; at once when the scene has no offer dialog.
  void closeThen(std::function<void()> then);
  // More customers or more time, then a new wave.
  void continueLevel(bool extraCustomers);
  void showNoRewardNotice();

  UiMAnager& ui_;
  engine::DialogController& dialogs_;
};
