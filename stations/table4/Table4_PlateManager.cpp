/*
 * Swaps the bin's lid picture around the base class's trashing of an item. Both picture changes go
 * through showLid, which does nothing without a lid image.
 */
#include "stations/table4/Table4_PlateManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "stations/StationSteps.h"

PANQUETTE_REGISTER_COMPONENT(Table4_PlateManager);

namespace support = station_steps;

void Table4_PlateManager::trashItem(engine::GameObject* item) {
  showLid(0);
  PlateManager::trashItem(item);
  showLid(1);
}

void Table4_PlateManager::showLid(std::size_t picture) {
  engine::Image* lid = lid_obj.get();
  if (!lid) return;
  // With no picture at that index the lid keeps the one it has.
  if (const std::string* s = support::spriteAt(opencloselid, picture, *this, "opencloselid"))
    lid->setSprite(*s);
}

void Table4_PlateManager::visitFields(engine::FieldVisitor& v) {
  PlateManager::visitFields(v);
  v("opencloselid", opencloselid);
  v("lid_obj", lid_obj);
}
