#include "kitchen/PlateManager.h"

#include <vector>

#include "data/GameConstants.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "kitchen/Plate.h"
#include "kitchen/StationSupport.h"
#include "kitchen/Table.h"
#include "stations/table1/Table1_Plate.h"
#include "stations/table1/Table1_Salad_Lettuce.h"
#include "stations/table1/Table1_Salad_Tomato.h"
#include "stations/table1/Table1_Sauce_Brown.h"
#include "stations/table1/Table1_Sauce_Red.h"
#include "stations/table1/Table1_Steak.h"
#include "stations/table1/Table1_SteakPlate.h"
#include "stations/table1/Table1_Tikka.h"
#include "stations/table1/Table1_TikkaPlate.h"
#include "stations/table2/Table2_Cucumber_Plate.h"
#include "stations/table2/Table2_Lobster.h"
#include "stations/table2/Table2_LobsterPlate.h"
#include "stations/table2/Table2_Octopus.h"
#include "stations/table2/Table2_OctopusPlate.h"
#include "stations/table2/Table2_Pasta.h"
#include "stations/table2/Table2_Plate.h"
#include "stations/table2/Table2_Salad_Cucumber.h"
#include "stations/table2/Table2_Salad_Onion.h"
#include "stations/table2/Table2_Sauce_White.h"
#include "stations/table3/Table3_Empanada.h"
#include "stations/table3/Table3_EmpanadaPlate.h"
#include "stations/table3/Table3_Green_Sauce.h"
#include "stations/table3/Table3_Plate.h"
#include "stations/table3/Table3_Red_Sauce.h"
#include "stations/table3/Table3_Soup.h"
#include "stations/table3/Table3_SoupPlate.h"

PANQUETTE_REGISTER_COMPONENT(PlateManager);

namespace {

using station_support::isKind;
using KindTest = bool (*)(const engine::GameObject&);

// A tutorial id sent at one level; with a preference, only while it holds 1.
struct TutorialStep {
  int level;
  const char* id;
  const std::string* preference = nullptr;
};

struct MainItemPair {
  KindTest plate;
  KindTest item;
  std::vector<TutorialStep> steps;
};

const MainItemPair kMainItemPairs[] = {
    {isKind<Table1_SteakPlate>,
     isKind<Table1_Steak>,
     {{11, "T1_A1", &GameConstants::table1SteakToturial}, {13, "T1_A2"}, {15, "T1_A3"}}},
    {isKind<Table1_TikkaPlate>,
     isKind<Table1_Tikka>,
     {{11, "T1_B1", &GameConstants::table1TikkaToturial}, {14, "T1_B2"}, {17, "T1_B3"}}},
    {isKind<Table2_OctopusPlate>,
     isKind<Table2_Octopus>,
     {{31, "T2_A1", &GameConstants::table2OctopusToturial}, {33, "T2_A2"}, {35, "T2_A3"}}},
    {isKind<Table2_LobsterPlate>,
     isKind<Table2_Lobster>,
     {{31, "T2_B1", &GameConstants::table2LobsterToturial},
      {34, "T2_B2", &GameConstants::table2LobsterToturial},
      {37, "T2_B3"}}},
    {isKind<Table3_EmpanadaPlate>, isKind<Table3_Empanada>, {{51, "T3_A1"}, {58, "T3_A2"}, {65, "T3_A3"}}},
    {isKind<Table3_SoupPlate>, isKind<Table3_Soup>, {{53, "T3_B1"}, {63, "T3_B2"}, {73, "T3_B3"}}},
};

struct AdOnRow {
  KindTest plate;
  KindTest addOn;
  int slot;  // 1 or 2
  std::vector<TutorialStep> steps;
};

const AdOnRow kAdOnRows[] = {
    {isKind<Table1_SteakPlate>, isKind<Table1_Salad_Lettuce>, 1, {{13, "T1_A2"}, {15, "T1_A3"}}},
    {isKind<Table1_SteakPlate>, isKind<Table1_Sauce_Brown>, 2, {{15, "T1_A3"}}},
    {isKind<Table1_TikkaPlate>, isKind<Table1_Salad_Tomato>, 1, {{14, "T1_B2"}, {17, "T1_B3"}}},
    {isKind<Table1_TikkaPlate>, isKind<Table1_Sauce_Red>, 2, {{17, "T1_B3"}}},
    {isKind<Table2_OctopusPlate>, isKind<Table2_Salad_Onion>, 2, {{35, "T2_A3"}}},
    {isKind<Table2_LobsterPlate>, isKind<Table2_Pasta>, 1, {{37, "T2_B3"}}},
    {isKind<Table2_LobsterPlate>, isKind<Table2_Sauce_White>, 2, {{34, "T2_B2"}, {37, "T2_B3"}}},
    {isKind<Table3_EmpanadaPlate>, isKind<Table3_Green_Sauce>, 1, {{58, "T3_A2"}, {65, "T3_A3"}}},
    {isKind<Table3_EmpanadaPlate>, isKind<Table3_Red_Sauce>, 2, {{65, "T3_A3"}}},
};

// The add-on groups: a plate outside them takes no add-on.
bool inAnAdOnGroup(const engine::GameObject& plate) {
  if (isKind<Table1_Plate>(plate))
    return isKind<Table1_SteakPlate>(plate) || isKind<Table1_TikkaPlate>(plate);
  if (isKind<Table2_Plate>(plate))
    return isKind<Table2_OctopusPlate>(plate) || isKind<Table2_LobsterPlate>(plate);
  return isKind<Table3_Plate>(plate) && isKind<Table3_EmpanadaPlate>(plate);
}

// Sends the id of the step for the level being played, if any.
void sendStepFor(const PlateManager& manager, const std::vector<TutorialStep>& steps) {
  const int level = station_support::levelBeingPlayed(manager.table.get());
  for (const TutorialStep& step : steps) {
    if (step.level != level) continue;
    if (step.preference && station_support::preference(manager, *step.preference) != 1) continue;
    station_support::sendTutorialId(step.id);
    return;
  }
}

}  // namespace

bool PlateManager::isOnAPlate(const engine::GameObject& item) const {
  for (const auto& entry : plates) {
    Plate* plate = entry.get();
    if (plate && plate->gameObject().isAncestorOf(item)) return true;
  }
  if (item.getComponentInParent<Plate>() != nullptr) return true;
  return false;
}

void PlateManager::clickedOnPlate(engine::GameObject* plate) {
  if (station_support::isGone(plate, "PlateManager::clickedOnPlate")) return;
  if (auto* dish = plate->getComponent<OrderServingScript>(); dish && dish->isInFlight()) {
    engine::logDebug("Plate ", plate->name(), " is already on its way; tap ignored");
    return;
  }
  if (Table* t = table.get()) {
    t->clickedOnItemForServing(plate);
  } else {
    engine::logError("PlateManager ", gameObject().name(), ": no level controller for clickedOnPlate");
  }
}

void PlateManager::upgradePlates() {
  for (const auto& plate : plates) {
    if (Plate* p = plate.get()) p->upgradeItems();
  }
}

void PlateManager::placeCookingItemInPlate(engine::GameObject* item) {
  if (station_support::isGone(item, "PlateManager::placeCookingItemInPlate")) return;
  engine::logDebug("name of the item is ::", item->name());
  if (isOnAPlate(*item)) {
    engine::logDebug("Item ", item->name(), " already lies on a plate; left where it is");
    return;
  }
  for (const auto& entry : plates) {
    Plate* plate = entry.get();
    if (!plate) continue;
    for (const MainItemPair& pair : kMainItemPairs) {
      if (!pair.plate(plate->gameObject()) || !pair.item(*item)) continue;
      if (plate->isMainItemPlaced || plate->isLocked || plate->isInFlight()) break;
      sendStepFor(*this, pair.steps);
      plate->placeMainItemInPlate(item);
      return;
    }
  }
  // No plate free: the cooked item stays on its stove and can be tapped again.
}

void PlateManager::placeEmpanadaInPlate(engine::GameObject*) {}

void PlateManager::adAdOn(engine::GameObject* item) {
  if (station_support::isGone(item, "PlateManager::adAdOn")) return;
  engine::logDebug("name of the item is::", item->name());
  if (isOnAPlate(*item)) {
    engine::logDebug("Add-on ", item->name(), " already lies on a plate; left where it is");
    return;
  }
  for (const auto& entry : plates) {
    Plate* plate = entry.get();
    if (!plate || !inAnAdOnGroup(plate->gameObject())) continue;
    for (const AdOnRow& row : kAdOnRows) {
      if (!row.plate(plate->gameObject()) || !row.addOn(*item)) continue;
      const bool free = row.slot == 1 ? plate->canAdOn1Added() : plate->canAdOn2Added();
      if (!free) continue;
      sendStepFor(*this, row.steps);
      if (row.slot == 1) {
        plate->adAdOn1(item);
      } else {
        plate->adAdOn2(item);
      }
      return;
    }
  }
  item->destroy();
}

void PlateManager::itemIsInBin(int number) {
  if (Table* t = table.get()) {
    t->setSideTargetStatus(number);
  } else {
    engine::logError("PlateManager ", gameObject().name(), ": no level controller for itemIsInBin");
  }
}

void PlateManager::doFreePlates() {
  for (const auto& plate : plates) {
    if (Plate* p = plate.get()) p->doFreePlates();
  }
}

void PlateManager::autoServePowerUpisActive() {
  for (const auto& plate : plates) {
    if (Plate* p = plate.get()) p->autoServePowerUpisActive();
  }
}

void PlateManager::serveReadyItems() {
  for (const auto& plate : plates) {
    if (Plate* p = plate.get()) p->serveReadyItems();
  }
}

void PlateManager::trashItem(engine::GameObject* item) {
  if (station_support::isGone(item, "PlateManager::trashItem")) return;
  if (Table* t = table.get()) {
    t->trashItem(item);
  } else {
    engine::logError("PlateManager ", gameObject().name(), ": no level controller for trashItem");
  }
}

void PlateManager::placeCucumberInCucumberPlate(engine::GameObject* cucumber) {
  if (station_support::isGone(cucumber, "PlateManager::placeCucumberInCucumberPlate")) return;
  for (const auto& entry : plates) {
    auto* tray = entry ? entry->getComponent<Table2_Cucumber_Plate>() : nullptr;
    if (!tray) continue;
    for (std::size_t place = 0; place < tray->isfree.size(); ++place) {
      if (tray->isfree[place]) {
        tray->placeCucumberInPlate(cucumber, static_cast<int>(place));
        return;
      }
    }
  }
  cucumber->destroy();
}

void PlateManager::placeCucumberInPlate(engine::GameObject* item) {
  if (station_support::isGone(item, "PlateManager::placeCucumberInPlate")) return;
  auto* slice = item->getComponent<Table2_Salad_Cucumber>();
  if (!slice) return;
  for (const auto& entry : plates) {
    Plate* plate = entry.get();
    if (!plate || !isKind<Table2_OctopusPlate>(plate->gameObject()) || !plate->canAdOn1Added()) continue;
    sendStepFor(*this, {{33, "T2_A2"}, {35, "T2_A3"}});
    plate->adAdOn1(item);
    slice->doFreePLate();
    return;
  }
  // No octopus plate can take it: the slice stays on its tray.
}

void PlateManager::visitFields(engine::FieldVisitor& v) {
  v("table", table);
  v("plates", plates);
}
