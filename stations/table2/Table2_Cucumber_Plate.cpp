/*
 * Keeps a tray of cucumber slices, with isfree recording which places are empty. Placing a slice
 * claims its place and writes the place number and this tray into the slice, and freeTray gives
 * the place back. Showing the tray depends on a stored unlock mark, and the first slices on
 * certain levels also send a tutorial id.
 */
#include "stations/table2/Table2_Cucumber_Plate.h"

#include "data/GameConstants.h"
#include "data/GamePreferences.h"
#include "data/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/prefs/PreferenceStore.h"
#include "kitchen/StationSupport.h"
#include "stations/StationSteps.h"
#include "stations/table2/Table2_PlateManager.h"
#include "stations/table2/Table2_Salad_Cucumber.h"

PANQUETTE_REGISTER_COMPONENT(Table2_Cucumber_Plate);

// The size fixed here is the range of place numbers that placeCucumberInPlate and freeTray accept.
void Table2_Cucumber_Plate::awake() { isfree.assign(positions.size(), true); }

void Table2_Cucumber_Plate::upgradeItems() { DoActiveItems(); }

void Table2_Cucumber_Plate::DoActiveItems() {
  const std::string key = GameConstants::unlockItemsStatus + gameObject().name();
  if (station_steps::preference(*this, key) != 1) {
    gameObject().setActive(false);
    return;
  }
  const std::string particlesKey = key + "Particles";
  // A second stored mark makes the sound play once: the first pass reads 0, writes 1 and plays,
  // and later passes read 1 and stay silent.
  if (station_steps::preference(*this, particlesKey) == 0) {
    GamePreferences::of(world()).setInt(particlesKey, 1);
    station_support::playEffect(&SoundManager::upgradeItemSound);
  }
  gameObject().setActive(true);
}

void Table2_Cucumber_Plate::placeCucumberInPlate(engine::GameObject* item, int placeNumber) {
  if (station_support::isGone(item, "Table2_Cucumber_Plate::placeCucumberInPlate")) return;
  // With three places, 0 to 2 are accepted; -1 or 3 destroys the slice, so no copy is left without
  // a place.
  if (placeNumber < 0 || placeNumber >= static_cast<int>(isfree.size())) {
    engine::logError("Tray ", gameObject().name(), " has no place ", placeNumber,
                     "; the slice is thrown away");
    item->destroy();
    return;
  }
  station_support::playEffect(&SoundManager::itemTapSound);
  engine::logDebug("Hello");
  // Once an id is sent, later slices skip the level lookup. On levels other than 33 and 35 the
  // flag stays false and the next slice looks again.
  if (!isCalled) {
    const int level = station_steps::economyLevel(plateManager ? plateManager->table.get() : nullptr);
    if (level == 33) {
      isCalled = true;
      station_support::sendTutorialId("T2_A2");
    } else if (level == 35) {
      isCalled = true;
      station_support::sendTutorialId("T2_A3");
    }
  }
  const auto place = static_cast<std::size_t>(placeNumber);
  isfree[place] = false;
  if (auto* slice = item->getComponent<Table2_Salad_Cucumber>()) {
    slice->placeNumber = placeNumber;
    slice->isInPlate = true;
    // The slice frees its place on this tray, whichever tray the scene linked to its cucumber.
    slice->cucumberPlate = engine::Ref<Table2_Cucumber_Plate>(this);
  }
  // The index is checked against positions again, because isfree was sized earlier. A missing spot
  // is only logged: the slice still gets its parent and scale, and the place stays taken.
  if (engine::GameObject* spot = place < positions.size() ? positions[place].get() : nullptr) {
    item->setPosition(spot->position());
  } else {
    engine::logError("Tray ", gameObject().name(), " has no spot for place ", placeNumber,
                     "; the slice lies where it is");
  }
  // The world position is kept, so the slice stays on the spot it was just moved to. The scale
  // comes last, so it is relative to the new parent.
  if (engine::GameObject* container = parentOfItems.get())
    item->setParent(container, /*keepWorldPosition=*/true);
  item->setLocalScale({1.0f, 1.0f});
}

void Table2_Cucumber_Plate::freeTray(int placeNumber) {
  // The same range check as for placing, so a wrong number never indexes isfree.
  if (placeNumber < 0 || placeNumber >= static_cast<int>(isfree.size())) {
    engine::logError("Tray ", gameObject().name(), " has no place ", placeNumber, " to free");
    return;
  }
  isfree[static_cast<std::size_t>(placeNumber)] = true;
}

void Table2_Cucumber_Plate::visitFields(engine::FieldVisitor& v) {
  Table2_Plate::visitFields(v);
  v("positions", positions);
  v("isCalled", isCalled);
}
