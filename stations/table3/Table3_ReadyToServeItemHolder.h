/*
 * Extends the generic holder with a link to its manager; Table3_PieHolder builds on it.
 */
#pragma once

#include "kitchen/ReadyToServeItemHolder.h"

class ReadyToServeItemHolderManager;

// Restaurant 3's holder base.
class Table3_ReadyToServeItemHolder : public ReadyToServeItemHolder {
 public:
  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<ReadyToServeItemHolderManager> readyToServeItemHolderManager;
};
