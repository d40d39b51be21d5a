// What pairs with what in restaurant 2: the octopus and lobster stoves and plates, their add-ons,
// the tray of cucumber slices that feeds the octopus plates, and the vegetable-cup holders.

#include "data/GameConstants.h"
#include "kitchen/Plate.h"
#include "kitchen/StationRoutes.h"
#include "kitchen/StationSupport.h"
#include "stations/table2/Table2_Cucumber_Plate.h"
#include "stations/table2/Table2_Lobster.h"
#include "stations/table2/Table2_LobsterPlate.h"
#include "stations/table2/Table2_LobsterStove.h"
#include "stations/table2/Table2_Octopus.h"
#include "stations/table2/Table2_OctopusPlate.h"
#include "stations/table2/Table2_OctopusStove.h"
#include "stations/table2/Table2_Pasta.h"
#include "stations/table2/Table2_Salad_Cucumber.h"
#include "stations/table2/Table2_Salad_Onion.h"
#include "stations/table2/Table2_Sauce_White.h"
#include "stations/table2/Table2_VegiCup.h"
#include "stations/table2/Table2_Vegi_CupHolder.h"

namespace {

using station_support::isKind;
using C = GameConstants;

// A slice goes to the first free place of the tray.
bool laySliceOnTray(Plate& plate, engine::GameObject& slice) {
  auto* tray = plate.getComponent<Table2_Cucumber_Plate>();
  if (!tray) return false;
  for (std::size_t place = 0; place < tray->isfree.size(); ++place) {
    if (tray->isfree[place]) {
      tray->placeCucumberInPlate(&slice, static_cast<int>(place));
      return true;
    }
  }
  return false;
}

// The slice has left the tray: its place there is free again.
void freeTrayPlace(engine::GameObject& slice) {
  if (auto* cucumber = slice.getComponent<Table2_Salad_Cucumber>()) cucumber->doFreePLate();
}

StationRoutes::Rows table2Routes() {
  StationRoutes::Rows rows;
  rows.stoves = {
      {isKind<Table2_OctopusStove>, isKind<Table2_Octopus>},
      {isKind<Table2_LobsterStove>, isKind<Table2_Lobster>},
  };
  rows.mainItems = {
      {isKind<Table2_OctopusPlate>,
       isKind<Table2_Octopus>,
       {{31, "T2_A1", C::table2OctopusToturial}, {33, "T2_A2"}, {35, "T2_A3"}}},
      {isKind<Table2_LobsterPlate>,
       isKind<Table2_Lobster>,
       {{31, "T2_B1", C::table2LobsterToturial}, {34, "T2_B2", C::table2LobsterToturial}, {37, "T2_B3"}}},
  };
  rows.adOns = {
      {isKind<Table2_OctopusPlate>, isKind<Table2_Salad_Onion>, 2, {}, {}, {{35, "T2_A3"}}},
      {isKind<Table2_LobsterPlate>, isKind<Table2_Pasta>, 1, {}, {}, {{37, "T2_B3"}}},
      {isKind<Table2_LobsterPlate>, isKind<Table2_Sauce_White>, 2, {}, {}, {{34, "T2_B2"}, {37, "T2_B3"}}},
      // Slices are not tapped onto plates: they come from their tray.
      {isKind<Table2_OctopusPlate>,
       isKind<Table2_Salad_Cucumber>,
       1,
       {},
       {},
       {{33, "T2_A2"}, {35, "T2_A3"}},
       StationRoutes::AdOnSource::Tray,
       freeTrayPlace},
  };
  rows.trays = {{isKind<Table2_Cucumber_Plate>, laySliceOnTray}};
  rows.holders = {{isKind<Table2_Vegi_CupHolder>, isKind<Table2_VegiCup>, {}}};
  return rows;
}

}  // namespace

PANQUETTE_DECLARE_ROUTES(1, table2Routes);
