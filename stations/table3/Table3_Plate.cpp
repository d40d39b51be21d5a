/*
 * Gives the shared plate code this restaurant's plate manager through manager(), and adds that
 * link to the visited fields.
 */
#include "stations/table3/Table3_Plate.h"

#include "engine/core/ComponentRegistry.h"
#include "stations/table3/Table3_PlateManager.h"

PANQUETTE_REGISTER_COMPONENT(Table3_Plate);

PlateManager* Table3_Plate::manager() const { return plateManager.get(); }

void Table3_Plate::visitFields(engine::FieldVisitor& v) {
  Plate::visitFields(v);
  v("plateManager", plateManager);
}
