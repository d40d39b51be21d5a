#include "kitchen/Dustbin.h"

#include "engine/core/ComponentRegistry.h"
#include "kitchen/Table.h"
#include "engine/ui/Animator.h"

PANQUETTE_REGISTER_COMPONENT(Dustbin);

void Dustbin::trashItem(engine::GameObject*) {
  // filled in with the station framework
}

void Dustbin::Closeanimation() {
  // filled in with the station framework
}

void Dustbin::playWithAchievmentsORMissions() {
  // filled in with the station framework
}

void Dustbin::visitFields(engine::FieldVisitor& v) {
  v("table", table);
  v("dustBinAnimation", dustBinAnimation);
}
