#pragma once

#include <string>
#include <vector>

#include "kitchen/Maker.h"

namespace engine {
class Image;
}

// The ice-cream oven: a tap makes level + 1 ice creams; its door closes and its light is on while
// it works.
class Table3_Ice_Cream_Maker : public Maker {
 public:
  void startMaker() override;
  void upgradeItem() override;
  void onTap(const engine::TapEvent& event) override;
  void setTime();

  void visitFields(engine::FieldVisitor& v) override;

  std::vector<std::string> openDoorSprite;   // door pictures by level
  std::vector<std::string> closeDoorSprite;  // closed-door pictures by level
  std::string openDoor;                      // the door pictures of the current level
  std::string closeDoor;
  engine::Ref<engine::Image> doorImage;  // the oven door
  engine::Ref<engine::Image> light;      // the oven light, shown while it works

 private:
  static void endOfCycle(Maker& machine);
};
