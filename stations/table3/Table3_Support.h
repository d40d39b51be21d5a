#pragma once

#include <algorithm>
#include <iterator>
#include <string>

#include "kitchen/StationSupport.h"

namespace engine {
class Component;
}

// Small steps the restaurant-3 stations share: the levels a station acts on and the level numbers
// it reads. The sprite and hint steps are the ones every restaurant uses (station_steps).
namespace table3_support {

// A tutorial id a station sends on one level.
struct LevelId {
  int level;
  const char* id;
};

// Sends the id listed for `level`, if any.
template <std::size_t N>
void sendLevelId(const LevelId (&ids)[N], int level) {
  for (const LevelId& entry : ids) {
    if (entry.level == level) station_support::sendTutorialId(entry.id);
  }
}

// A dessert's first topping on a level of `ids` sends that level's id, once per dessert.
template <std::size_t N>
void sendOnce(bool& sent, const LevelId (&ids)[N], int level) {
  if (sent) return;
  for (const LevelId& entry : ids) {
    if (entry.level != level) continue;
    sent = true;
    station_support::sendTutorialId(entry.id);
  }
}

// The highest level the player has completed ("LevelNumber"), and at least the one before the level
// `table` plays; the soup line and the pie holder open only past it.
int completedLevel(const engine::Component& reader, const Table* table);

}  // namespace table3_support

class OrderServingScript;
class ReadyToServeItemHolder;
class Table;

namespace table3_support {

// The tap on a machine-made dish: on no holder (the machine's template) or not clickable it only
// plays "Click Item"; a dish already on its way to a customer or the bin takes no tap, so it is
// served and paid once; otherwise `beforeServe` runs (hint, dish id) and the dish goes to the
// customers' serve match.
void serveTapped(OrderServingScript& dish, bool onHolder, Table* table,
                 void (*beforeServe)(OrderServingScript&));

// The end of a serve or of the dustbin flight: the holder takes the next dish, the dish goes.
void freeHolderAndGo(OrderServingScript& dish, ReadyToServeItemHolder* holder);

// Lays a topping on a dessert: its id and price join the dessert's, it becomes the dessert's
// child at the dessert's place, takes no more taps and squashes as it lands.
void layToppingOn(OrderServingScript& dessert, engine::GameObject& topping);

// The landing squash of a laid item: wide, tall, a little tall, each back to 1.
void squash(engine::GameObject& target);

// A second unmatched tap inside the window throws the dish away and reports the bin event.
void trashOnDoubleTap(OrderServingScript& dish, Table* table);

}  // namespace table3_support

class Maker;
class ReadyToServeItems;

namespace table3_support {

// A machine-made dish's pictures for its machine's level (the preference `levelKey`): the
// serving picture and its own, at natural size; `unlockNumber` keeps the level.
void showMachineLevel(ReadyToServeItems& dish, const std::string& levelKey);

// The dish id of the dish's ingredient list in restaurant 3's catalogue (kept without one).
void findTable3Id(OrderServingScript& dish);

// The machines' timer ring: shown at an empty fill, scales in (0.8, then 0.7), fills in `seconds`,
// then shrinks and hides.
void runTimer(Maker& machine, float seconds);

// Calls `end` on the machine after `seconds` of game time, timed by a tween on `clock` that keeps
// its scale (nothing moves); nothing if the machine is gone by then.
void after(Maker& machine, engine::GameObject& clock, float seconds, void (*end)(Maker&));

// One finished dish, as the machines make them: a copy of `product` at its place with no
// rotation, under the machine at half size, showing `picture` at its natural size, taking taps.
engine::GameObject& copyProduct(Maker& machine, engine::GameObject& product, const std::string* picture);

// Hands a finished dish to the maker manager; without one it is thrown away (logged).
void handToHolders(Maker& machine, engine::GameObject& dish);

}  // namespace table3_support
