#pragma once

#include "engine/core/Component.h"

// Animation events of its object's animations: the level button's appear sound, and the customer
// back to the normal state.
class MISCL : public engine::Component {
 public:
  void ButtonPopSound();
  void changeConditionOfCustomerToNormal();
};
