#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "upgrades/UpgradeItems.h"
#include "upgrades/UpgradeRow.h"

// The five upgrade families (maker, serving price, stove, plates, dish) over a catalogue row, on a
// restaurant base. Concrete buttons only name their row; the row says which picture fields the
// button has and under which scene names.
template <class RestaurantBase>
class CatalogueUpgrade : public RestaurantBase {
 public:
  explicit CatalogueUpgrade(std::string_view className);

  const UpgradeRow& row() const { return *row_; }
  // The stored purchase count S.
  int storedCount() const;

  void visitFields(engine::FieldVisitor& v) override;
  void start() override;
  void updateStatusOfUpgrade() override;
  void levelNumberForRecommendation() override;
  bool upgradeClickedItem() override;
  // The family's picture step (the order picture), then the common refresh; nothing while locked.
  void changeStatusOfUpgradeItem(int status) override;

 protected:
  // Maker: the paired button that shows the machine's picture, the current machine picture and
  // the machine picture per level.
  engine::Ref<UpgradeItems> partner;
  std::string currentMachine;
  std::vector<std::string> machineImages;
  // Order pictures per level; sets 1 and 2 are the variants chosen by another item's count.
  std::array<std::vector<std::string>, 3> orderImages;

  // Writes the order picture of the offered level into ProductsGame.
  void writeOrderPicture();

 private:
  void offerStep(int index, int level);
  void showMachine(int index, bool handOver);

  const UpgradeRow* row_;
};
