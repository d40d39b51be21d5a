#pragma once

#include <string>

#include "engine/core/Component.h"

// The support scene's way out: its close button and the back key go back to the main menu, or,
// in a build without one, to the first screen the game starts on. One tap leaves once.
class SupportMailScreen : public engine::Component {
 public:
  void clickOnClose();

  void update() override;
  void visitFields(engine::FieldVisitor& v) override;

  std::string menuScene = "Main Menu";

 private:
  bool leaving_ = false;
};
