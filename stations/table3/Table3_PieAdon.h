#pragma once

#include "stations/table3/Table3_AdOns.h"

// A pie topping: its copy goes to the first pie on a holder with its slot free.
class Table3_PieAdon : public Table3_AdOns {
 protected:
  void handOn(engine::GameObject& copy) override;
};
