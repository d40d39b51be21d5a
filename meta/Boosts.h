#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Text;
}
class BoostsManager;
class GameEconomy;

// One pre-level booster button of the target screen. A tap on an unlocked booster switches it on
// for the coming level when the player owns one, else opens the booster dialog; a tap on a
// switched-on booster switches it off; a tap on a locked one shows its unlock message. The choice
// is the booster's on/off preference, which the kitchen reads when the level starts.
//
// The button's first child shows the booster is on, its second child carries the stock label.
// The subclasses name their booster (BoostMember): the base class alone does nothing.
class Boosts : public engine::Component {
 public:
  // What tells one booster from another.
  struct BoostMember {
    const char* name;
    bool (*unlockedAt)(int levelNumber);  // by the stored "LevelNumber"
    const std::string& stockKey;
    const std::string& firstUseKey;
    const std::string& switchKey;
    int GameEconomy::*price;
  };

  virtual void clickOnBoost();
  virtual void boostItem();
  virtual void unBoostItem();
  virtual void updateBoosts();
  // Shows the recommendation badge when `key` ("17-2") is one of recomendedLevels.
  void showRecomendIfNeeded(const std::string& key);
  void boostItemCommon();
  void unBoostItemCommon();
  // The set-up when the map starts: stock label, lock, first use, price, switch off.
  void setUp();
  // Points the tutorial hand at the button when its first use is pending and it is showing.
  void pointHandIfFirstUse();

  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<BoostsManager> boostsManager;
  engine::Ref<engine::GameObject> Recomended;
  std::string changeImage;
  engine::Ref<engine::Text> textForNumberOfBoosts;
  int priceOfBoost = 0;
  int boostNumber = 0;
  int numberOfBoostsAvailable = 0;
  bool unlocked = false;
  bool isBuy = false;
  bool isFirstTry = false;
  std::string textForStatemt;
  std::string unlockReqString;
  std::vector<std::string> recomendedLevels;

 protected:
  virtual const BoostMember* member() const { return nullptr; }

 private:
  int stock() const;
  void writeSwitch(int value);
  bool handPending_ = false;
};
