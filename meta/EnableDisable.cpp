/*
 * Forwards an object's enable and disable events to two scene-defined action lists, passing each a
 * context that names its field.
 */
#include "meta/EnableDisable.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(EnableDisable);

void EnableDisable::onEnable() { oNEnable.invoke(engine::eventContext(*this, "oNEnable")); }

void EnableDisable::onDisable() { oNDisable.invoke(engine::eventContext(*this, "oNDisable")); }

void EnableDisable::visitFields(engine::FieldVisitor& v) {
  v("oNEnable", oNEnable);
  v("oNDisable", oNDisable);
}
