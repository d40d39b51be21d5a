/*
 * Gives the shared stove chain this restaurant's own manager, held in a typed reference and handed
 * out as a plain StoveManager.
 */
#include "stations/table2/Table2_Stove.h"

#include "engine/core/ComponentRegistry.h"
#include "stations/table2/Table2_StoveManager.h"

PANQUETTE_REGISTER_COMPONENT(Table2_Stove);

StoveManager* Table2_Stove::manager() const { return stoveManager.get(); }

void Table2_Stove::visitFields(engine::FieldVisitor& v) {
  ChainStove::visitFields(v);
  v("stoveManager", stoveManager);
}
