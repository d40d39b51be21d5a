#pragma once

#include "engine/core/Component.h"

namespace engine {

// An invisible tap target: makes its object's rectangle take taps without drawing anything. The tap
// goes to the object's (or a parent's) tap handler like any other. No fields.
class TapArea : public Component {
 public:
  bool receivesTaps() const override { return enabled(); }
};

}  // namespace engine
