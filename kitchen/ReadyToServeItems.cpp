/*
 * Gives machine-made dishes an upgrade step that does nothing unless overridden, and adds their
 * fields to those of OrderServingScript.
 */
#include "kitchen/ReadyToServeItems.h"

#include "engine/core/ComponentRegistry.h"
#include "kitchen/Maker.h"

PANQUETTE_REGISTER_COMPONENT(ReadyToServeItems);

void ReadyToServeItems::upgradeItem() {}

void ReadyToServeItems::visitFields(engine::FieldVisitor& v) {
  OrderServingScript::visitFields(v);
  v("maker", maker);
  v("upgradeImages", upgradeImages);
  v("upgradeTableImages", upgradeTableImages);
  v("servingImage", servingImage);
  v("unlockNumber", unlockNumber);
}
