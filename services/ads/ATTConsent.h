#pragma once

#include "engine/core/Component.h"

// The tracking-permission prompt of another platform; this one has none, so it does nothing.
class ATTConsent : public engine::Component {
 public:
  void ShowIOSNativeConsent() {}
};
