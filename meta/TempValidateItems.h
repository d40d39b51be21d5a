#pragma once

#include <vector>

#include "engine/core/Component.h"

// An authoring aid: renameObjects() names the objects of `tempObjects`, in order, "LevelBtn 1",
// "LevelBtn 2", ... It does nothing while the game runs; authoring tools call it.
class TempValidateItems : public engine::Component {
 public:
  void renameObjects();
  void visitFields(engine::FieldVisitor& v) override;

  std::vector<engine::Ref<engine::GameObject>> tempObjects;
};
