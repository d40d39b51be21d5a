/*
 * Links a holder to its manager, the path a juice glass follows to ask for juice.
 */
#include "stations/table2/Table2_ReadyToServeItemHolder.h"

#include "engine/core/ComponentRegistry.h"
#include "stations/table2/Table2_ReadyToServeItemHolderManager.h"

PANQUETTE_REGISTER_COMPONENT(Table2_ReadyToServeItemHolder);

void Table2_ReadyToServeItemHolder::fillGlass(Table2_Juice* glass) {
  // Without a manager the request ends here, with no log entry.
  if (Table2_ReadyToServeItemHolderManager* manager = readyToServeItemHolderManager.get())
    manager->fillGlass(glass);
}

void Table2_ReadyToServeItemHolder::visitFields(engine::FieldVisitor& v) {
  ReadyToServeItemHolder::visitFields(v);
  v("readyToServeItemHolderManager", readyToServeItemHolderManager);
}
