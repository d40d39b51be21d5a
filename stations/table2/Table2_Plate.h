#pragma once

#include <string>

#include "kitchen/Plate.h"

class Table2_PlateManager;

// Restaurant 2's plate base: dish ids from the restaurant-2 catalogue and the cooked main item laid
// flat on the plate.
class Table2_Plate : public Plate {
 public:
  // A plate without its main item plays its tap clip; one with it goes to the customers.
  void onTap(const engine::TapEvent& event) override;
  // Restaurant plates are always served by a tap.
  void autoServePowerUpisActive() override;
  void findId() override;
  // A second unmatched tap inside the window throws the plate into the bin.
  void increaseDoubleTapCounter() override;
  void placeMainItemInPlate(engine::GameObject* item) override;

  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<Table2_PlateManager> plateManager;

 protected:
  // The concrete plates' shared steps: the tap that closes the plate hint once it was played and
  // the switch-on by the stored plate count.
  void concreteTap(const std::string& tutorialKey);
  void switchOn(const std::string& unlockKey, const std::string& plateId);
  // One second, then the plate goes to the customers as a tap would send it.
  engine::Routine serveAfterASecond();
};
