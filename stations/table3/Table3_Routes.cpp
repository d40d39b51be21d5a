// What pairs with what in restaurant 3: the empanada and soup plates and the empanada's sauces, the
// holders of ice cream, juice, pie and chicken, and the toppings of ice cream and pie.

#include <functional>

#include "engine/base/Log.h"
#include "kitchen/ReadyToServeItemHolder.h"
#include "kitchen/StationRoutes.h"
#include "kitchen/StationSupport.h"
#include "stations/table3/Table3_Chicken.h"
#include "stations/table3/Table3_ChickenHolder.h"
#include "stations/table3/Table3_Cream.h"
#include "stations/table3/Table3_Empanada.h"
#include "stations/table3/Table3_EmpanadaFryer.h"
#include "stations/table3/Table3_EmpanadaPlate.h"
#include "stations/table3/Table3_Green_Sauce.h"
#include "stations/table3/Table3_IceCreamAdon.h"
#include "stations/table3/Table3_Ice_Cream.h"
#include "stations/table3/Table3_Ice_Cream_CupHolder.h"
#include "stations/table3/Table3_Juice.h"
#include "stations/table3/Table3_JuiceHolder.h"
#include "stations/table3/Table3_Pie.h"
#include "stations/table3/Table3_PieHolder.h"
#include "stations/table3/Table3_PieMango.h"
#include "stations/table3/Table3_PieStrawberry.h"
#include "stations/table3/Table3_Red_Sauce.h"
#include "stations/table3/Table3_Soup.h"
#include "stations/table3/Table3_SoupPlate.h"
#include "stations/table3/Table3_SoupStove.h"

namespace {

using station_support::isKind;
using Dessert = StationRoutes::Dessert;

// The steamer's holder has several places: a chicken goes to its first free one.
bool layChicken(ReadyToServeItemHolder& holder, engine::GameObject& chicken) {
  auto* chickens = holder.getComponent<Table3_ChickenHolder>();
  if (!chickens || !chickens->isAnyPositionFree() || chickens->isLocked) return false;
  // A holder that says it has room but names no place is passed over, not handed a bad place.
  const int place = chickens->getFreePosition();
  if (place < 0) {
    engine::logError("Chicken holder ", holder.gameObject().name(), " has room but no free place");
    return false;
  }
  chickens->placeItemOnPosition(&chicken, place);
  return true;
}

OrderServingScript* iceCreamOn(ReadyToServeItemHolder& holder) {
  auto* cups = holder.getComponent<Table3_Ice_Cream_CupHolder>();
  if (!cups || cups->isFree || !cups->itemInHolder) return nullptr;
  return cups->itemInHolder->getComponent<Table3_Ice_Cream>();
}

OrderServingScript* pieOn(ReadyToServeItemHolder& holder) {
  auto* pies = holder.getComponent<Table3_PieHolder>();
  if (!pies || pies->isFree || !pies->itemInHolder) return nullptr;
  return pies->itemInHolder->getComponent<Table3_Pie>();
}

// A slot test and a laying step for a topping of one dessert class; another dessert takes none.
template <class D>
std::function<bool(OrderServingScript&)> roomOn(bool (D::*hasRoom)()) {
  return [hasRoom](OrderServingScript& dessert) {
    auto* d = dynamic_cast<D*>(&dessert);
    return d && (d->*hasRoom)();
  };
}

template <class D>
std::function<void(OrderServingScript&, engine::GameObject&)> layOn(void (D::*add)(engine::GameObject*)) {
  return [add](OrderServingScript& dessert, engine::GameObject& topping) {
    if (auto* d = dynamic_cast<D*>(&dessert)) (d->*add)(&topping);
  };
}

StationRoutes::Rows table3Routes() {
  StationRoutes::Rows rows;
  // Table3_StoveManager routes by these kinds too, with the soup line's two phases of its own.
  rows.stoves = {
      {isKind<Table3_EmpanadaFryer>, isKind<Table3_Empanada>},
      {isKind<Table3_SoupStove>, isKind<Table3_Soup>},
  };
  rows.mainItems = {
      {isKind<Table3_EmpanadaPlate>, isKind<Table3_Empanada>, {{51, "T3_A1"}, {58, "T3_A2"}, {65, "T3_A3"}}},
      {isKind<Table3_SoupPlate>, isKind<Table3_Soup>, {{53, "T3_B1"}, {63, "T3_B2"}, {73, "T3_B3"}}},
  };
  rows.adOns = {
      {isKind<Table3_EmpanadaPlate>, isKind<Table3_Green_Sauce>, 1, {}, {}, {{58, "T3_A2"}, {65, "T3_A3"}}},
      {isKind<Table3_EmpanadaPlate>, isKind<Table3_Red_Sauce>, 2, {}, {}, {{65, "T3_A3"}}},
  };
  rows.holders = {
      {isKind<Table3_Ice_Cream_CupHolder>, isKind<Table3_Ice_Cream>, {}},
      {isKind<Table3_JuiceHolder>, isKind<Table3_Juice>, {}},
      {isKind<Table3_PieHolder>, isKind<Table3_Pie>, {}},
      {isKind<Table3_ChickenHolder>, isKind<Table3_Chicken>, layChicken},
  };
  rows.toppings = {
      {Dessert::IceCream, isKind<Table3_Ice_Cream_CupHolder>, isKind<Table3_IceCreamAdon>, iceCreamOn,
       [](OrderServingScript& d) {
         auto* iceCream = dynamic_cast<Table3_Ice_Cream*>(&d);
         return iceCream && !iceCream->isAdOnAdded;
       },
       layOn(&Table3_Ice_Cream::addAdon)},
      {Dessert::Pie, isKind<Table3_PieHolder>, isKind<Table3_Cream>, pieOn, roomOn(&Table3_Pie::canAddAdOn1),
       layOn(&Table3_Pie::adAdon1)},
      {Dessert::Pie, isKind<Table3_PieHolder>, isKind<Table3_PieMango>, pieOn,
       roomOn(&Table3_Pie::canAddAdOn2), layOn(&Table3_Pie::adAdon2)},
      {Dessert::Pie, isKind<Table3_PieHolder>, isKind<Table3_PieStrawberry>, pieOn,
       roomOn(&Table3_Pie::canAddAdOn3), layOn(&Table3_Pie::adAdon3)},
  };
  return rows;
}

}  // namespace

PANQUETTE_DECLARE_ROUTES(2, table3Routes);
