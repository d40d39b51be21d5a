#include "stations/table4/Table4_PlateManager.h"

#include "data/GameConstants.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "kitchen/StationSupport.h"
#include "kitchen/Table.h"
#include "stations/table4/Table4_BlueBerries.h"
#include "stations/table4/Table4_BreadAddon.h"
#include "stations/table4/Table4_Choclate.h"
#include "stations/table4/Table4_Egg.h"
#include "stations/table4/Table4_EggPlate.h"
#include "stations/table4/Table4_Strawberry.h"
#include "stations/table4/Table4_Support.h"
#include "stations/table4/Table4_YellowJam.h"

PANQUETTE_REGISTER_COMPONENT(Table4_PlateManager);

using station_support::isKind;
namespace support = table4_support;

namespace {

// The first four levels teach one egg dish each.
const char* idForLevel(int level, const char* level1, const char* level2, const char* level3,
                       const char* level4) {
  switch (level) {
    case 1:
      return level1;
    case 2:
      return level2;
    case 3:
      return level3;
    case 4:
      return level4;
    default:
      return nullptr;
  }
}

}  // namespace

void Table4_PlateManager::sendIdForLevel(const char* level1, const char* level2, const char* level3,
                                         const char* level4) const {
  const char* id = idForLevel(station_support::levelBeingPlayed(table.get()), level1, level2, level3, level4);
  if (!id) return;
  engine::logDebug("id Sent from plate manager::", id);
  station_support::sendTutorialId(id);
}

void Table4_PlateManager::placeCookingItemInPlate(engine::GameObject* item) {
  if (station_support::isGone(item, "Table4_PlateManager::placeCookingItemInPlate")) return;
  if (!isKind<Table4_Egg>(*item)) return;
  if (item->getComponentInParent<Plate>() != nullptr) {
    engine::logDebug("Egg ", item->name(), " already lies on a plate; left where it is");
    return;
  }
  for (const auto& entry : plates) {
    Plate* plate = entry.get();
    if (!plate || !isKind<Table4_EggPlate>(plate->gameObject())) continue;
    if (plate->isMainItemPlaced || plate->isLocked || plate->isInFlight()) continue;
    // Level 1 teaches the plate only once its egg step has been shown.
    const bool eggStepPlayed = support::preference(*this, GameConstants::table4EggToturial) == 1;
    sendIdForLevel(eggStepPlayed ? "T4_A1" : nullptr, "T4_A2", "T4_A5", "T4_A7");
    plate->placeMainItemInPlate(item);
    return;
  }
  // No free egg plate: the egg stays cooked on its stove and can be tapped again.
}

void Table4_PlateManager::adAdOn(engine::GameObject* item) {
  if (station_support::isGone(item, "Table4_PlateManager::adAdOn")) return;
  engine::logDebug("name of the item is::", item->name());
  if (item->getComponentInParent<Plate>() != nullptr) {
    engine::logDebug("Topping ", item->name(), " already lies on a plate; left where it is");
    return;
  }
  for (const auto& entry : plates) {
    Plate* plate = entry.get();
    if (!plate || !isKind<Table4_Plate>(plate->gameObject())) continue;
    engine::logDebug("In the plate4.");
    if (!isKind<Table4_EggPlate>(plate->gameObject())) continue;
    const bool bread = plate->isAdOn2Added;
    const bool blueberries = plate->isAdOn1Added;
    const bool strawberry = plate->isAdOn3Added;
    const bool chocolate = plate->isAdOn4Added;
    const bool jam = plate->isAdOn5Added;
    // Bread first; then blueberries and jam, or strawberry and chocolate, never both families.
    if (isKind<Table4_BlueBerries>(*item)) {
      if (!plate->canAdOn1Added() || !bread || strawberry || chocolate) continue;
      sendIdForLevel(nullptr, nullptr, "T4_A5", "T4_A7");
      plate->adAdOn1(item);
      return;
    }
    if (isKind<Table4_BreadAddon>(*item)) {
      if (!plate->canAdOn2Added()) continue;
      sendIdForLevel(nullptr, "T4_A2", "T4_A5", "T4_A7");
      plate->adAdOn2(item);
      return;
    }
    if (isKind<Table4_Strawberry>(*item)) {
      if (!plate->canAdOn3Added() || !bread || jam || blueberries) continue;
      plate->adAdOn3(item);
      return;
    }
    if (isKind<Table4_Choclate>(*item)) {
      if (!plate->canAdOn4Added() || jam || !bread || blueberries) continue;
      sendIdForLevel(nullptr, nullptr, "T4_A5", nullptr);
      plate->adAdOn4(item);
      return;
    }
    if (isKind<Table4_YellowJam>(*item)) {
      if (!plate->canAdOn5Added() || chocolate || !bread || strawberry) continue;
      sendIdForLevel(nullptr, nullptr, nullptr, "T4_A7");
      plate->adAdOn5(item);
      return;
    }
  }
  item->destroy();
}

void Table4_PlateManager::trashItem(engine::GameObject* item) {
  showLid(0);
  PlateManager::trashItem(item);
  showLid(1);
}

void Table4_PlateManager::showLid(std::size_t picture) {
  engine::Image* lid = lid_obj.get();
  if (!lid) return;
  if (const std::string* s = support::spriteAt(opencloselid, picture, *this, "opencloselid"))
    lid->setSprite(*s);
}

void Table4_PlateManager::visitFields(engine::FieldVisitor& v) {
  PlateManager::visitFields(v);
  v("opencloselid", opencloselid);
  v("lid_obj", lid_obj);
}
