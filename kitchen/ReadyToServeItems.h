#pragma once

#include <string>
#include <vector>

#include "kitchen/OrderServingScript.h"

class Maker;

// A machine-made dish (juice, cake, cup, ice cream, pie, coffee) waiting in a holder.
class ReadyToServeItems : public OrderServingScript {
 public:
  // Picks the dish's sprites, price and id for its machine's level.
  virtual void upgradeItem();

  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<Maker> maker;                     // the machine that makes it
  std::vector<std::string> upgradeImages;       // dish sprite per machine level
  std::vector<std::string> upgradeTableImages;  // serving sprite per machine level
  std::string servingImage;                     // serving sprite of the current level
  int unlockNumber = 0;                         // the machine level read at level start
};
