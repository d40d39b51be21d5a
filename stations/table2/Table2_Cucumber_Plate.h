#pragma once

#include <vector>

#include "stations/table2/Table2_Plate.h"

// The tray of cucumber slices, one slice per place.
class Table2_Cucumber_Plate : public Table2_Plate {
 public:
  // Lays a slice on the tray at place placeNumber.
  void placeCucumberInPlate(engine::GameObject* item, int placeNumber);

  std::vector<bool> isfree;  // one entry per place: the place is free
};
