#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class UpgradeItemsManager;

// One upgrade button of the level map's upgrade windows: its offer state (locked, offering step 1
// or 2, finished), its look, the recommendation badge and the click. The object carries an Image
// (the item picture) and a Button; its first child holds the badge as its last child. Pictures are
// sprite names. Concrete buttons supply the refresh and the purchase.
class UpgradeItems : public engine::Component {
 public:
  engine::Ref<UpgradeItemsManager> upgradeItemsManager;
  std::vector<std::string> upgradeImages;     // the button's picture per level 1..3
  std::vector<std::string> advantageImage;    // 0 or 2 entries
  std::vector<std::string> quantityImage;     // 0 or 2 entries
  std::vector<std::string> differentButtons;  // price plate: [0] locked, [1] normal, [2] affordable
  engine::Ref<engine::Image> finishUpgradeImage;
  engine::Ref<engine::GameObject> priceInfo;
  engine::Ref<engine::Text> coinsInfoText;
  engine::Ref<engine::Image> boxImage;
  std::vector<int> levelNumbersForUpgrade{0, 0};
  int priceOfUpgrade = 0;
  int requiredGems = 0;
  int tableNumber = 0;
  int unlockedNumber = 1;
  int quantityFrom = 1;
  int quantityTo = 1;
  int advantageFrom = 0;
  int advantageTo = 0;
  int effectFactor = 0;
  int unlockLevelNumber = 0;
  bool isUpgradedComplete = false;
  bool isUnlocked = false;
  bool isRecommendationAvailable = false;
  std::string nameOfItem;

  void visitFields(engine::FieldVisitor& v) override;

  // Rebuilds the offer and the look from the stored data.
  virtual void updateStatusOfUpgrade() {}
  // Puts the class's badge levels into levelNumbersForUpgrade.
  virtual void levelNumberForRecommendation() {}
  virtual void lockUpgradeHandling();
  // Buys the offered step once the caller has taken its price. True when a step was bought; a
  // locked or finished button buys nothing and answers false.
  virtual bool upgradeClickedItem();
  // The common refresh of an unlocked button: 0 shows the offer, anything else the finished look.
  virtual void changeStatusOfUpgradeItem(int status);

  void recommendItem(bool show);
  void clickOnUpgrade();

  // The stored player level ("LevelNumber").
  static int playerLevel();
  // The badge object (last child of the first child); null when the object has none.
  engine::GameObject* badge() const;
  void showBadge(bool show) const;
  // Picture hand-over from a machine: the button's own image and every level take `picture`.
  void changeUpgradeImages(const std::string& picture);

 protected:
  // The item picture of the offered level; empty (logged) when the editor list is too short.
  static const std::string* pictureAt(const std::vector<std::string>& list, int index, const char* what,
                                      const std::string& owner);
};
