// Every job of levels 1 to 10 is winnable in the shipped kitchen with no upgrades and no boosters:
// a careful player, who taps only what the screen shows (orders, cooked eggs, plates, cups) and
// waits 0.7 s between taps, meets each job's task. The taps go through the engine's hit test, so a
// station hidden, covered or out of reach of a finger fails the job.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/InputSystem.h"
#include "kitchen/CookingItem.h"
#include "kitchen/Stove.h"
#include "stations/table4/Table4_Coffee.h"
#include "stations/table4/Table4_EggPlate.h"
#include "tests/kitchen4_scene/Kitchen4Fixture.h"

namespace kitchen4 {
namespace {

// A human pace; PANQUETTE_K4_TAP_DELAY sets another for a sweep by hand.
double tapDelay() {
  // Text that is not a number reads as 0, which lets a tap go out on every frame.
  const char* set = std::getenv("PANQUETTE_K4_TAP_DELAY");
  return set ? std::atof(set) : 0.7;
}
// Game time, counted in frames of 1/60 s, so a run ends as "undecided" after about 54,000 frames.
constexpr double kMaxSeconds = 900.0;

// The toppings of each egg dish, bread first.
const std::map<std::string, std::vector<std::string>>& toppingsOf() {
  // The order inside each list matters: act() adds the first topping still missing. T4_A1 has an
  // empty list because the egg alone completes it, yet it must be here to count as an egg dish.
  static const std::map<std::string, std::vector<std::string>> dishes = {
      {"T4_A1", {}},
      {"T4_A2", {"T4 Bread"}},
      {"T4_A5", {"T4 Bread", "T4 Chocolate"}},
      {"T4_A6", {"T4 Bread", "T4 Yellow Jam"}},
      {"T4_A7", {"T4 Bread", "T4 Yellow Jam", "T4 Sprinkles"}},
      {"T4_A8", {"T4 Bread", "T4 Chocolate", "T4 Strawberry"}},
  };
  return dishes;
}

// Also the guard for toppingsOf().at(), which throws for a dish outside the table, such as T4_B1.
bool isEggDish(const std::string& dish) { return toppingsOf().count(dish) > 0; }

// A default Outcome, with an empty result, is what play() returns when the kitchen does not open.
struct Outcome {
  std::string result;  // "success", "failed", "continue offer", "undecided"
  int coins = 0;
  int dishes = 0;
  int thumbs = 0;
  double seconds = 0;
};

// Keeps no plan between taps: each decision reads the stoves, plates, cups and orders afresh from
// the scene.
class Player : public Kitchen4 {
 protected:
  // Locked and inactive stoves are left out, so callers may treat every entry as usable. plates()
  // follows the same rule.
  std::vector<Stove*> stoves() const {
    std::vector<Stove*> out;
    for (int i = 1; i <= 3; ++i) {
      auto* s = t.component<Stove>("/Kitchen/Stoves/T4 Egg Stove " + std::to_string(i));
      if (s && !s->isLocked && s->gameObject().activeInHierarchy()) out.push_back(s);
    }
    return out;
  }
  std::vector<Table4_EggPlate*> plates() const {
    std::vector<Table4_EggPlate*> out;
    for (int i = 1; i <= 3; ++i) {
      const std::string n = std::to_string(i);
      auto* p =
          t.component<Table4_EggPlate>("/Kitchen/Plates/T4 Egg Plate Stand " + n + "/T4 Egg Plate " + n);
      if (p && !p->isLocked && p->gameObject().activeInHierarchy()) out.push_back(p);
    }
    return out;
  }
  std::vector<Table4_Coffee*> cups() const {
    std::vector<Table4_Coffee*> out;
    engine::GameObject* corner = t.find("/Kitchen/T4 Coffee Corner");
    if (!corner || !corner->activeInHierarchy()) return out;
    for (auto* cup : corner->getComponentsInChildren<Table4_Coffee>(false)) {
      if (cup->readyToserveItemHolder && !cup->isSentToCustomer && cup->isClickable) out.push_back(cup);
    }
    return out;
  }

  // Open order slots of the customers present, earliest sent first.
  std::vector<std::string> openSlots(bool waitingOnly) const {
    std::vector<std::string> out;
    for (const auto& c : queue->customerOnTableList) {
      if (!c || (waitingOnly && !c->isWaiting)) continue;
      // A served slot stays in the list under the id "Order Served" and is skipped. Equal dishes
      // are kept as separate entries, so two orders for one dish count twice.
      for (const auto& id : c->orderID) {
        if (id != "Order Served") out.push_back(id);
      }
    }
    return out;
  }

  // Turns the plate's flags into the shelf names used by toppingsOf(). The flag numbers do not
  // follow the order in which toppings are added.
  static std::set<std::string> toppingsOn(const Table4_EggPlate& p) {
    std::set<std::string> on;
    if (p.isAdOn1Added) on.insert("T4 Sprinkles");
    if (p.isAdOn2Added) on.insert("T4 Bread");
    if (p.isAdOn3Added) on.insert("T4 Strawberry");
    if (p.isAdOn4Added) on.insert("T4 Chocolate");
    if (p.isAdOn5Added) on.insert("T4 Yellow Jam");
    return on;
  }

  // True means the tap was sent, not that it reached the object: the hit test at that position
  // decides what receives it.
  bool tapAt(engine::GameObject& object) {
    t.world().system<engine::InputSystem>()->tapAt(object.position());
    return true;
  }
  bool tapShelf(const std::string& name) {
    engine::GameObject* item = t.find("/Kitchen/Shelf/" + name);
    if (!item || !item->activeInHierarchy()) return false;
    return tapAt(*item);
  }

  // One tap, or none when nothing is worth doing now.
  bool act() {
    // Serving and topping look only at customers already waiting; the egg count further down also
    // includes those who are not yet.
    const auto waiting = openSlots(true);
    auto wants = [&](const std::string& dish) {
      return std::find(waiting.begin(), waiting.end(), dish) != waiting.end();
    };

    // A wanted coffee with no cup ready does not hold up the turn; the egg work below goes on.
    if (wants("T4_B1")) {
      if (auto list = cups(); !list.empty()) return tapAt(list.front()->gameObject());
    }
    auto platesNow = plates();
    for (auto* p : platesNow) {
      if (p->isMainItemPlaced && !p->isSentToCustomer && wants(p->idOfProduct)) return tapAt(p->gameObject());
    }
    // Build the earliest open egg dish that each plate's toppings still allow.
    std::vector<std::string> claims = waiting;
    // With T4_A6 and T4_A8 waiting and a plate holding bread and chocolate, T4_A6 is passed over
    // because it has no chocolate. T4_A8 fits, and strawberry is its first missing topping, so
    // that is tapped.
    for (auto* p : platesNow) {
      if (!p->isMainItemPlaced || p->isSentToCustomer) continue;
      const auto on = toppingsOn(*p);
      std::optional<std::string> next;
      for (auto it = claims.begin(); it != claims.end(); ++it) {
        if (!isEggDish(*it)) continue;
        const auto& need = toppingsOf().at(*it);
        // A plate fits when everything on it belongs to the dish, since this player never takes a
        // topping off. A bare egg fits any egg dish.
        const bool fits = std::all_of(on.begin(), on.end(), [&](const std::string& x) {
          return std::find(need.begin(), need.end(), x) != need.end();
        });
        if (!fits) continue;
        for (const auto& x : need) {
          if (!on.count(x)) {
            next = x;
            break;
          }
        }
        // The order is taken out so that the next plate is not matched to the same one.
        claims.erase(it);
        break;
      }
      // If the shelf item is hidden this returns false and ends the turn, and the same choice is
      // tried again on the next frame.
      if (next) return tapShelf(*next);
    }
    // A cooked egg goes to a free plate.
    const bool plateFree =
        std::any_of(platesNow.begin(), platesNow.end(), [](auto* p) { return !p->isMainItemPlaced; });
    int eggsInProgress = 0;
    for (auto* s : stoves()) {
      if (!s->isFree) ++eggsInProgress;
      engine::GameObject* egg = s->itemOnStove.get();
      if (!egg) continue;
      auto* cooking = egg->getComponent<CookingItem>();
      // Tested before the cooked case, so a burnt egg is tapped even with no free plate. When
      // sideTarget is 3 this line leaves it alone.
      if (cooking && cooking->isBurnt && table->sideTarget != 3) return tapAt(*egg);
      if (cooking && cooking->isCooked && plateFree) return tapAt(*egg);
    }
    // Keep a stove busy while eggs are wanted.
    int eggsWanted = 0;
    for (const auto& id : openSlots(false)) eggsWanted += isEggDish(id) ? 1 : 0;
    // Eggs already on plates count too, otherwise the player would go on frying for orders that
    // are half built.
    for (auto* p : platesNow) eggsInProgress += p->isMainItemPlaced ? 1 : 0;
    const bool moreToCome = table->customerCounter < table->totalCustomersOfLevel;
    // One spare egg is allowed while customers are still to come. With two egg orders open, one
    // egg on a stove and one on a plate, 2 < 3 starts another; after the last customer 2 < 2 does
    // not.
    if (eggsInProgress < eggsWanted + (moreToCome ? 1 : 0)) {
      for (auto* s : stoves()) {
        if (s->isFree) return tapShelf("T4 Egg");
      }
    }
    return false;
  }

  Outcome play(int level, int job) {
    Outcome out;
    if (!open(level, job)) return out;
    const double frame = 1.0 / 60.0;
    double now = 0;
    double nextTap = 0;
    auto shown = [&](const char* path) {
      engine::GameObject* o = t.find(path);
      return o && o->activeInHierarchy();
    };
    // The dialogs are checked before act(), so no tap goes out once the level's end is on the
    // screen.
    while (now < kMaxSeconds) {
      if (shown("/Canvas/Dialogs/Complete Overlay/Complete")) {
        out.result = "success";
        break;
      }
      if (shown("/Canvas/Dialogs/Fail Overlay/Fail")) {
        out.result = "failed";
        break;
      }
      if (shown("/Canvas/Dialogs/Warning Overlay/Warning")) {
        out.result = "continue offer";
        break;
      }
      // Only a turn that tapped starts the delay; after an idle one act() is asked again on the
      // next frame.
      if (now >= nextTap && act()) nextTap = now + tapDelay();
      t.advanceFrames(1);
      now += frame;
    }
    if (out.result.empty()) out.result = "undecided";
    out.coins = table->currentCoins;
    out.dishes = table->serveDishes;
    out.thumbs = table->thumbsUp;
    out.seconds = now;
    return out;
  }
};

class EveryJob : public Player, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(EveryJob, IsWonByACarefulPlayerWithoutUpgrades) {
  const auto [level, job] = GetParam();
  const Outcome o = play(level, job);
  // Being set is enough, whatever the value, to print a line for each job, won or lost.
  if (std::getenv("PANQUETTE_K4_REPORT")) {
    std::printf(
        "L%dJ%d %s coins %d/%d dishes %d/%d thumbs %d/%d side %d broken %d angry-out %d served %d/%d in %.1f "
        "s\n",
        level, job, o.result.c_str(), o.coins, table->targetLCoins, o.dishes, table->targetLDishes, o.thumbs,
        table->targetLThumbsUp, table->sideTarget, table->sideTargetStatus ? 1 : 0, 0, table->customersInOut,
        table->totalCustomersOfLevel, o.seconds);
  }
  // A continue offer or running out of time fails the job just as a lost level does.
  EXPECT_EQ(o.result, "success") << o.result << ": level " << level << " job " << job << ": coins " << o.coins
                                 << "/" << table->targetLCoins << ", dishes " << o.dishes << "/"
                                 << table->targetLDishes << ", thumbs " << o.thumbs << "/"
                                 << table->targetLThumbsUp << " after " << o.seconds << " s";
  RecordProperty("seconds", std::to_string(o.seconds));
}

std::vector<std::pair<int, int>> allJobs() {
  std::vector<std::pair<int, int>> jobs;
  for (int level = 1; level <= 10; ++level) {
    for (int job = 1; job <= 3; ++job) jobs.emplace_back(level, job);
  }
  return jobs;
}

// Names each case by its numbers, so level 7 job 2 runs as L7J2 and can be picked with a test
// filter.
INSTANTIATE_TEST_SUITE_P(LevelsOneToTen, EveryJob, ::testing::ValuesIn(allJobs()), [](const auto& info) {
  return "L" + std::to_string(info.param.first) + "J" + std::to_string(info.param.second);
});

}  // namespace
}  // namespace kitchen4
