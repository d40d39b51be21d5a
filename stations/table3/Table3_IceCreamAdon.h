#pragma once

#include <string>
#include <vector>

#include "stations/table3/Table3_AdOns.h"

// An ice-cream topping (one per ice cream): its copy goes to the first ice cream on a holder that
// has none yet. On the ice cream it looks as the ice-cream oven's level makes the ice cream look.
class Table3_IceCreamAdon : public Table3_AdOns {
 public:
  void visitFields(engine::FieldVisitor& v) override;

  std::vector<std::string> upgrade1Images;  // on-dessert pictures by topping level, oven level 1
  std::vector<std::string> upgrade2Images;  // the same for oven level 2

 protected:
  void handOn(engine::GameObject& copy) override;
  // itemInPlateImage for the ice-cream oven's level.
  void pictureForTheOven();
};
