#pragma once

#include <string>
#include <vector>

#include "kitchen/PlateManager.h"

namespace engine {
class Image;
}

// Restaurant 4's plate manager: lays a cooked egg on the first free egg plate, routes toppings
// (bread first, then one of two topping families per plate) and opens the bin's lid for a trashed
// plate. Each placement tells the tutorial which dish is being built.
class Table4_PlateManager : public PlateManager {
 public:
  void placeCookingItemInPlate(engine::GameObject* item) override;
  // A topping goes to the first egg plate that takes it; a topping no plate takes is destroyed
  // and sends no tutorial id.
  void adAdOn(engine::GameObject* item) override;
  void trashItem(engine::GameObject* item) override;

  void visitFields(engine::FieldVisitor& v) override;

  std::vector<std::string> opencloselid;  // the bin's lid pictures, [0] and [1]
  engine::Ref<engine::Image> lid_obj;

 private:
  void showLid(std::size_t picture);
  void sendIdForLevel(const char* level1, const char* level2, const char* level3, const char* level4) const;
};
