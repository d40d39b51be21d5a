#pragma once

#include "engine/core/Component.h"

namespace engine {

// Clips the object's children to its rectangle: the front end draws none of their pixels outside
// it, and taps outside it do not reach them. A turned mask clips to the upright box around its
// rectangle. The object's own images are not cut. No fields.
class RectMask : public Component {};

// Whether the object has a mask that is on.
bool masksChildren(const GameObject& object);

}  // namespace engine
