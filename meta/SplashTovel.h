#pragma once

#include "engine/core/Component.h"

// The splash scene's script: 5 s of game time after it starts, the main menu replaces the splash.
// The splash is left once: a second call (the advert coordinator's own switch and the timer both
// firing), or a call while another scene load is under way, loads nothing.
class SplashTovel : public engine::Component {
 public:
  static constexpr double kSplashSeconds = 5.0;
  static constexpr const char* kMainMenuScene = "Main Menu";

  void start() override;
  void LoadMain();

 private:
  bool left_ = false;
};
