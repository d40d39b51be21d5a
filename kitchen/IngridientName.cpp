/*
 * Registers the component and exposes its one field to field visitors.
 */
#include "kitchen/IngridientName.h"

#include "engine/core/ComponentRegistry.h"

PANQUETTE_REGISTER_COMPONENT(IngridientName);

void IngridientName::visitFields(engine::FieldVisitor& v) { v("ingridientName", ingridientName); }
