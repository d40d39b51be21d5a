#pragma once

#include "kitchen/Plate.h"

class Table1_PlateManager;

// Restaurant 1's plate base: dish ids from the restaurant-1 catalogue, the cooked main item laid
// at scale 1 with its in-plate picture, and two unmatched taps throw the plate away.
class Table1_Plate : public Plate {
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

  engine::Ref<Table1_PlateManager> plateManager;

 protected:
  // The tap of the concrete plates: nothing without the main item; the hint closes once the
  // plate's tutorial key is 1; then the plate goes to the customers.
  void servePlateTap(const std::string& tutorialKey);
  // One second, then the plate goes to the customers as a tap would send it. Nothing starts it.
  engine::Routine waitAndServe();
};
