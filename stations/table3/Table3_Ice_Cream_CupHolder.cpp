#include "stations/table3/Table3_Ice_Cream_CupHolder.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table3_Ice_Cream_CupHolder);

void Table3_Ice_Cream_CupHolder::visitFields(engine::FieldVisitor& v) {
  Table3_ReadyToServeItemHolder::visitFields(v);
  v("itemInHolder", itemInHolder);
}
