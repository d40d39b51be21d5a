#include "stations/table3/Table3_PieHolder.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(Table3_PieHolder);

void Table3_PieHolder::visitFields(engine::FieldVisitor& v) {
  Table3_ReadyToServeItemHolder::visitFields(v);
  v("itemInHolder", itemInHolder);
}
