#pragma once

#include <string>

#include "engine/core/Field.h"

// The colour of one image in the scene colour file (alpha is not stored).
struct Color_Class {
  std::string itemName;  // label set in the scene
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;

  void visitFields(engine::FieldVisitor& v) {
    v("itemName", itemName);
    v("r", r);
    v("g", g);
    v("b", b);
  }
};
