#pragma once

#include "engine/core/Component.h"

// The try-again button of the no-internet panel.
class InternetConnectivity : public engine::Component {
 public:
  void OnTryAgainButtonPressed();
};
