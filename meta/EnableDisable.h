#pragma once

#include "engine/core/Component.h"
#include "engine/ui/EventList.h"

// Runs the scene's actions of `oNEnable` each time its object is enabled and those of `oNDisable`
// each time it is disabled.
class EnableDisable : public engine::Component {
 public:
  void onEnable() override;
  void onDisable() override;
  void visitFields(engine::FieldVisitor& v) override;

  engine::EventList oNEnable;
  engine::EventList oNDisable;
};
