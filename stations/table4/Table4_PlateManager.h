#pragma once

#include <string>
#include <vector>

#include "kitchen/PlateManager.h"

namespace engine {
class Image;
}

// Restaurant 4's plate manager: eggs and toppings go to the egg plates by the restaurant's rows
// (Table4_Routes.cpp: bread first, then one of two topping families per plate, and the tutorial
// id of each placement); it also opens the bin's lid for a trashed plate.
class Table4_PlateManager : public PlateManager {
 public:
  void trashItem(engine::GameObject* item) override;

  void visitFields(engine::FieldVisitor& v) override;

  std::vector<std::string> opencloselid;  // the bin's lid pictures, [0] and [1]
  engine::Ref<engine::Image> lid_obj;

 private:
  void showLid(std::size_t picture);
};
