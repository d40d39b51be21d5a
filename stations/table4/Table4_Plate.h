#pragma once

#include "stations/RestaurantPlate.h"

class Table4_PlateManager;

// Restaurant 4's plate base: dish ids from the restaurant-4 catalogue, the egg laid as it lay on
// its stove, and toppings laid larger in a fixed drawing order.
class Table4_Plate : public RestaurantPlate {
 public:
  Table4_Plate() : RestaurantPlate(3) {}

  // A plate without its egg plays its tap clip; one with it goes to the customers.
  void onTap(const engine::TapEvent& event) override;
  void placeMainItemInPlate(engine::GameObject* item) override;
  // The toppings' slots: bread at the bottom, chocolate and jam under the egg, the rest on top.
  void adAdOn1(engine::GameObject* item) override;
  void adAdOn2(engine::GameObject* item) override;
  void adAdOn3(engine::GameObject* item) override;
  void adAdOn4(engine::GameObject* item) override;
  void adAdOn5(engine::GameObject* item) override;

  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<Table4_PlateManager> plateManager;

 protected:
  PlateManager* manager() const override;

 private:
  // After the base slot laid the topping: its drawing place (none keeps it on top) and its scale.
  void layTopping(engine::GameObject* item, int childIndex);
};
