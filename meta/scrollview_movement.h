#pragma once

#include "engine/core/Component.h"

// Moves the map's wide restaurant view (this object's first child) to the area of the restaurant
// being played, from "LevelNumber".
class scrollview_movement : public engine::Component {
 public:
  void moveMaptoPostion();
};
