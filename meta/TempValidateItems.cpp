/*
 * Names the listed objects by their place in the list.
 */
#include "meta/TempValidateItems.h"

#include <string>

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(TempValidateItems);

void TempValidateItems::renameObjects() {
  int number = 0;
  for (auto& object : tempObjects) {
    // Counted before the null check: with the second slot empty, the third object is still
    // "LevelBtn 3".
    ++number;
    if (object) object->setName("LevelBtn " + std::to_string(number));
  }
}

void TempValidateItems::visitFields(engine::FieldVisitor& v) { v("tempObjects", tempObjects); }
