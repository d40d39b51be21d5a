/*
 * Serves the plate on a tap, switches it on by its unlock preference, and puts the empanadas
 * behind the other children in the list before the shared scaling, so that they are drawn on top.
 */
#include "stations/table3/Table3_EmpanadaPlate.h"

#include "data/GameConstants.h"
#include "engine/core/ComponentRegistry.h"
#include "stations/ShelfSteps.h"
#include "stations/StationSteps.h"
#include "stations/table3/Table3_Empanada.h"

PANQUETTE_REGISTER_COMPONENT(Table3_EmpanadaPlate);

namespace support = station_steps;

void Table3_EmpanadaPlate::onTap(const engine::TapEvent&) {
  // True while either the plate's or the green sauce's tutorial preference is 1.
  serveTap(support::preference(*this, GameConstants::table3EmpanadaPlateToturial) == 1 ||
           support::preference(*this, GameConstants::table3EmpanadaGreenSauceToturial) == 1);
}

void Table3_EmpanadaPlate::upgradeItems() {
  shelf_steps::switchOnPlate(*this, GameConstants::unlockTable3EmpanadaPlates,
                             GameConstants::table3EmpanadaPlate);
}

void Table3_EmpanadaPlate::scalePlate(engine::GameObject* item) {
  if (engine::GameObject* container = parentOfItems.get()) {
    // Moving a child to the back shifts the others forward: walk by index and re-read the count.
    std::size_t moved = 0;
    // For empanada, green, red: the empanada moves to the back, moved is 1 and i stays 0; the
    // sauces then take i to 2, and 2 + 1 < 3 ends the walk before the moved child is met again.
    for (std::size_t i = 0; i + moved < container->childCount();) {
      engine::GameObject* child = container->child(i);
      if (child && child->getComponent<Table3_Empanada>() && i + 1 + moved < container->childCount()) {
        child->setAsLastSibling();
        ++moved;
      } else {
        ++i;
      }
    }
  }
  Table3_Plate::scalePlate(item);
}
