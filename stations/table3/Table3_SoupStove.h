#pragma once

#include "stations/table3/Table3_Stove.h"

// A soup stove. The mixture cooks first, never burning, and leaves the stove free for an add-on
// (corn, tomato or a steamed chicken); the add-on then cooks in it with the usual burning. The
// add-on stays in the soup as a hidden child of the mixture.
class Table3_SoupStove : public Table3_Stove {
 public:
  void setTimes() override;
  // Opens the stove at its count, once the player has completed level 52.
  void upgradeItems() override;
  void playTutorial() override;
  // Also forgets the mixture and the add-on.
  void doFreeStoves() override;

  // True when a cooked mixture waits here for its add-on.
  bool canAdOnAdded();
  // The second phase: the add-on goes into the cooked mixture, which cooks and may burn.
  void addAdonInSoup(engine::GameObject* adOn);

  void visitFields(engine::FieldVisitor& v) override;

  bool isMixtureAdded = false;   // a mixture lies on the stove
  bool isMixtureCooked = false;  // its first cooking is done

 protected:
  // The first phase: the mixture lands and cooks, the stove left free.
  void takeItem(engine::GameObject& item) override;
  bool stopsAtCooked() override;
  const std::string* burntPicture(CookingItem& item) override;

 private:
  engine::Ref<engine::GameObject> addOn_;  // runtime: the add-on in the soup
};
