#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Animator;
}
class Table;

// The kitchen's bin: opens its lid, flies a burnt item or a trashed dish in, and destroys it or
// lets the dish reset itself.
class Dustbin : public engine::Component {
 public:
  // Flies the item into the bin; a servable dish resets itself, anything else is destroyed.
  virtual void trashItem(engine::GameObject* item);

  // Closes the lid.
  void Closeanimation();
  // Counts the out-of-coins achievement while the level's coins are 0.
  void playWithAchievmentsORMissions();

  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<Table> table;                        // read for the level's coins
  engine::Ref<engine::Animator> dustBinAnimation;  // "playdustbinanim" opens and closes the lid

 private:
  // True while the item is flying in (a second trash of it changes nothing).
  bool isFlying(const engine::GameObject& item);
  // The end of the flight: a dish resets itself, anything else is destroyed; then the records.
  static void land(const engine::Ref<Dustbin>& self, const engine::Ref<engine::GameObject>& flying,
                   const engine::Ref<Table>& level);

  std::vector<engine::Ref<engine::GameObject>> flying_;
};
