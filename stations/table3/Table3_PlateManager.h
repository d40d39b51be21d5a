#pragma once

#include <vector>

#include "kitchen/PlateManager.h"

// Restaurant 3's plate manager. Empanadas reach the plates one per tap through the generic
// placement; `empanadas` is the list a batch of copies would wait in.
class Table3_PlateManager : public PlateManager {
 public:
  void visitFields(engine::FieldVisitor& v) override;

  std::vector<engine::Ref<engine::GameObject>> empanadas;
};
