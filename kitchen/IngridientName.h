#pragma once

#include <string>

#include "engine/core/Component.h"

// Names the ingredient one icon of an order shows.
class IngridientName : public engine::Component {
 public:
  void visitFields(engine::FieldVisitor& v) override;

  std::string ingridientName;
};
