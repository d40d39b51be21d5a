#pragma once

#include <vector>

#include "data/Color_Class.h"
#include "engine/core/Field.h"

// The scene colour file's root record: entry i holds the colour of image i of the scene's list.
struct Color_Class_Combine {
  std::vector<Color_Class> colorDetails;

  void visitFields(engine::FieldVisitor& v) { v("colorDetails", colorDetails); }
};
