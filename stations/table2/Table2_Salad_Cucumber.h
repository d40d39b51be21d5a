#pragma once

#include "stations/table2/Table2_AdOns.h"

// The cucumber: cut into slices for the tray; a slice goes to slot 1 of an octopus plate.
class Table2_Salad_Cucumber : public Table2_AdOns {
 public:
  // A slice has left the tray for a plate: its place on the tray is free again.
  void doFreePLate();
};
