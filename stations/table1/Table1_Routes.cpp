// What pairs with what in restaurant 1: the steak and tikka stoves and plates, their salads and
// sauces, and the juice and cake holders.

#include "data/GameConstants.h"
#include "kitchen/StationRoutes.h"
#include "kitchen/StationSupport.h"
#include "stations/table1/Tabl1_CakeHolder.h"
#include "stations/table1/Tabl1_JuiceHolder.h"
#include "stations/table1/Table1_Cake.h"
#include "stations/table1/Table1_Juice.h"
#include "stations/table1/Table1_Salad_Lettuce.h"
#include "stations/table1/Table1_Salad_Tomato.h"
#include "stations/table1/Table1_Sauce_Brown.h"
#include "stations/table1/Table1_Sauce_Red.h"
#include "stations/table1/Table1_Steak.h"
#include "stations/table1/Table1_SteakPlate.h"
#include "stations/table1/Table1_SteakStove.h"
#include "stations/table1/Table1_Tikka.h"
#include "stations/table1/Table1_TikkaPlate.h"
#include "stations/table1/Table1_TikkaStove.h"

namespace {

using station_support::isKind;
using C = GameConstants;

// Builds the pairing rows afresh on each call and returns them by value; nothing is kept between
// calls.
StationRoutes::Rows table1Routes() {
  StationRoutes::Rows rows;
  // A row gives the test for the station first and the test for the item second, and the tables
  // below keep that order.
  rows.stoves = {
      {isKind<Table1_SteakStove>, isKind<Table1_Steak>},
      {isKind<Table1_TikkaStove>, isKind<Table1_Tikka>},
  };
  // The numbers and their tutorial ids appear again in the add-on rows: 13 with "T1_A2", for
  // example, stands under both the steak and the lettuce. A change to one has to be made in both
  // tables.
  rows.mainItems = {
      {isKind<Table1_SteakPlate>,
       isKind<Table1_Steak>,
       {{11, "T1_A1", C::table1SteakToturial}, {13, "T1_A2"}, {15, "T1_A3"}}},
      {isKind<Table1_TikkaPlate>,
       isKind<Table1_Tikka>,
       {{11, "T1_B1", C::table1TikkaToturial}, {14, "T1_B2"}, {17, "T1_B3"}}},
  };
  // The add-on numbered 1 lists two results and the one numbered 2 only the last: 13 and 15 for
  // lettuce, 15 alone for brown sauce. The tikka rows follow the same pattern with 14 and 17.
  rows.adOns = {
      {isKind<Table1_SteakPlate>, isKind<Table1_Salad_Lettuce>, 1, {}, {}, {{13, "T1_A2"}, {15, "T1_A3"}}},
      {isKind<Table1_SteakPlate>, isKind<Table1_Sauce_Brown>, 2, {}, {}, {{15, "T1_A3"}}},
      {isKind<Table1_TikkaPlate>, isKind<Table1_Salad_Tomato>, 1, {}, {}, {{14, "T1_B2"}, {17, "T1_B3"}}},
      {isKind<Table1_TikkaPlate>, isKind<Table1_Sauce_Red>, 2, {}, {}, {{17, "T1_B3"}}},
  };
  rows.holders = {
      {isKind<Tabl1_JuiceHolder>, isKind<Table1_Juice>, {}},
      {isKind<Tabl1_CakeHolder>, isKind<Table1_Cake>, {}},
  };
  return rows;
}

}  // namespace

// Declared under 0, the same number Table1_Plate passes to RestaurantPlate.
PANQUETTE_DECLARE_ROUTES(0, table1Routes);
