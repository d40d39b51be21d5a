#pragma once

#include "engine/core/Component.h"

// The short "no advert ready" notice: it removes its own object 0.8 s after it is created. The
// wait runs in real time, so a notice shown while the game is frozen goes all the same.
class NoRewarAvailableScript : public engine::Component {
 public:
  void awake() override;
};
