#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Text;
}
class PowerUp;

// The in-level auto-serve button with its information, buy and shop dialogs.
class AutoServeCustomerBoost : public engine::Component {
 public:
  // Reads the stock and shows the button as unlocked or hides it.
  void start() override;
  // The button: free first use, information, buy dialog or using one from the stock.
  void clickOnPowerUp();
  // Opens the buy dialog for the free first use.
  void FreeBoost();
  // The buy dialog's OK: pays and uses it, or opens the shop when gems are short.
  void clickOnOkButton();
  // Uses one auto-serve from the stock.
  void boostItem();
  // Opens the information dialog.
  void showInformation();
  // Closes a dialog of the button.
  void clickOnCrossButtn(engine::GameObject* dialog);
  // Closes a dialog and its overlay and resumes the game.
  void clickOnCrossButtonOfDialogue(engine::GameObject* dialog);
  // Switches auto-serve off.
  void unBoostItem();
  // The two close buttons as scenes call them, with the dialog's path.
  void clickOnCrossButtnAt(const std::string& dialogPath);
  void clickOnCrossButtonOfDialogueAt(const std::string& dialogPath);

  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<PowerUp> powerUp;
  engine::Ref<engine::GameObject> infoDialogue;
  engine::Ref<engine::GameObject> buyDialogue;
  engine::Ref<engine::GameObject> shopDialogue;
  engine::Ref<engine::GameObject> buyGemsButton;
  engine::Ref<engine::GameObject> buyBoostButton;
  engine::Ref<engine::GameObject> buyFreeButton;
  engine::Ref<engine::GameObject> moreCoinsRequiredObject;
  engine::Ref<engine::GameObject> dialogueInformationPart;
  int priceOfPowerUp = 0;  // gems per use
  engine::Ref<engine::Text> infoText;
  engine::Ref<engine::Text> buyInfoText;
  engine::Ref<engine::Text> priceText;
  engine::Ref<engine::Text> textOfInformation;
  engine::Ref<engine::Text> textForNumberOfBoosts;
  bool isUnlocked = false;
  bool isActive = false;  // auto-serve is on in this level
  int buyStatus = 0;      // 1 when the last buy dialog opened with too few gems
  int numberOfBoostAvailable = 0;
  engine::Ref<engine::GameObject> Particles;
  engine::Ref<engine::GameObject> HighlightBG;
  bool isFreeForUse = false;  // the next use is the free first use
};
