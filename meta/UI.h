#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "meta/MenuDialogs.h"

namespace engine {
class Text;
}

// Base of the menu screens' controllers (main menu, level map): the exit dialog that the back key
// opens, the standard opening and closing of a dialog under its holder, the home, link, privacy
// and free-coins buttons, and the loading tips.
class UI : public engine::Component {
 public:
  UI() : dialogs_(*this) {}

  // Shows the holder and the dialog, grows it to 1.2 and settles it at 1. A dialog that is already
  // opening or shown is left alone (a double tap opens it once).
  void showDialogue(engine::GameObject* dialogue);
  // Shrinks the dialog to 0.8 and 0.6, then hides its holder and it. Nothing when it is already
  // closing or hidden.
  virtual void clickOnCrossOfDialogues(engine::GameObject* dialogue);
  // The exit dialog's play-on: the back key may open it again.
  virtual void clickOnPlayOn();
  void clickOnQuitButton();
  // Main-menu music and the effects source off; loads nothing.
  virtual void clickOnHomeButton();
  void clickOnLinkButtons(const std::string& link);
  void clickOnPrivacyButton();
  // Marks the next rewarded video as the free-coins one.
  virtual void clickOnGetFreeCoins();
  // 10 coins, only after clickOnGetFreeCoins in this run.
  void rewardOnRewardedVideo();
  // Hides the object 0.3 s of game time later.
  void doOffObjects(engine::GameObject* object);

  // The back key, held, opens the exit dialog once until clickOnPlayOn.
  void update() override;
  void visitFields(engine::FieldVisitor& v) override;

  // The object a button names by its path (absolute, or relative to this object); null, logged,
  // when there is none.
  engine::GameObject* findObject(const std::string& path) const;

  engine::Ref<engine::GameObject> exitDialogue;
  std::vector<std::string> Tips;
  engine::Ref<engine::Text> tipsText;
  bool isEscapPressed = false;

 protected:
  MenuDialogs& dialogs() { return dialogs_; }
  const MenuDialogs& dialogs() const { return dialogs_; }

 private:
  MenuDialogs dialogs_;
};
