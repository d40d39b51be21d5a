#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Field.h"
#include "engine/core/Ref.h"

namespace engine {

// One call authored in scene data: a method, registered with PANQUETTE_REGISTER_METHOD, of a
// target component, with a text argument.
//   scene data: {"target": "/Canvas/UiMAnager#UiMAnager", "method": "clickOnPauseButton",
//                "argument": ""}
struct PersistentCall {
  Ref<Component> target;
  std::string method;
  std::string argument;

  void visitFields(FieldVisitor& v) {
    v("target", target);
    v("method", method);
    v("argument", argument);
  }

  // Calls the method with `argumentText`. A missing target or an unknown method logs an error
  // naming `context` (the event) and returns false.
  bool invoke(const std::string& argumentText, std::string_view context) const;
};

// Names an event of a component for log lines: "/Canvas/Pause#Button.onClick".
std::string eventContext(const Component& owner, const char* field);

}  // namespace engine
