#pragma once

#include <vector>

#include "kitchen/Maker.h"

class Table;

// Collects the machines' finished dishes for the holders and fans the level start and the
// instant-making booster out to the machines. It is a Maker itself but uses none of a machine's
// fields.
class MakerManager : public Maker {
 public:
  // Lets every machine read its level, sprite and batch size.
  virtual void upgradeMakers();
  // A finished dish goes on to a free holder of its kind.
  virtual void sendReadyToServeItemOnPosition(engine::GameObject* item);

  // The instant-making booster: every machine makes at once.
  void activeInstantMaking();
  // A restaurant-2 glass has been filled.
  void glassFilled();

  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<Table> table;
  std::vector<engine::Ref<Maker>> makers;
  engine::Ref<engine::GameObject> juicerMachine;
};
