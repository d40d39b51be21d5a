#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine
class Customer;
class Table;

namespace app::bot {

// What a player sees of a running kitchen at one moment: the orders in the customers' bubbles,
// what lies on the stoves, plates and holders, the shelf, the clock and the dialogs. Only what is
// shown counts: a hidden or locked station is not there. Read afresh for every decision, best into
// the same view each frame: its lists and names then keep their room, and a frame's read allocates
// nothing. The pointers are good until the next frame runs.
struct KitchenView {
  // One open slot of a customer's order bubble.
  struct Order {
    std::string dish;
    const Customer* customer = nullptr;
    float patience = 0.0f;  // seconds left; the lowest is the most urgent
    int arrival = 0;        // the customer's place among those waiting, in the order they came
  };
  struct Stove {
    engine::GameObject* object = nullptr;
    engine::GameObject* item = nullptr;  // what lies on it
    bool busy = false;                   // an item lies on it or is on its way there
    bool cooked = false;
    bool burnt = false;
  };
  struct Plate {
    engine::GameObject* object = nullptr;
    bool hasMain = false;                  // the cooked main item lies on it
    bool atRest = true;                    // not on its way to a customer or the bin
    std::vector<std::string> ingredients;  // ids of what lies on it, main item included
    std::string dish;                      // the dish it makes now ("Garbage" when none)
  };
  // A dish waiting on a holder, ready to be tapped.
  struct ReadyDish {
    engine::GameObject* object = nullptr;
    std::string dish;
  };
  // An ingredient on the shelf.
  struct ShelfItem {
    engine::GameObject* object = nullptr;
    std::string ingredient;
  };
  enum class Screen { Playing, Complete, Fail, ContinueOffer, Rate };

  Table* table = nullptr;
  int restaurant = 0;  // the kitchen's table number, 0 to 3 (the job's "GP_NO")
  std::vector<Order> orders;
  int customersWalkingIn = 0;  // sent, order not shown yet
  std::vector<Stove> stoves;
  std::vector<Plate> plates;  // in the plate manager's order, the order toppings are handed out
  std::vector<ReadyDish> readyDishes;
  std::vector<ShelfItem> shelf;
  bool clockCountsCustomers = false;  // the clock shows customers left, else seconds left
  int clockLeft = 0;
  int sideTarget = 0;  // the job's side target number (0 none)
  Screen screen = Screen::Playing;
  bool hintShown = false;  // a tutorial hint is up

  // Reads the active kitchen; nullopt when the scene has no level controller.
  static std::optional<KitchenView> read(engine::World& world);
  // The same, with the controller already found (it is looked up once per run).
  static KitchenView read(Table& table);
  // Reads the kitchen into `view`, replacing all it held.
  static void read(Table& table, KitchenView& view);
  static Table* findTable(engine::World& world);

  // The names and lists of the last read, emptied but with their room, for the next one.
  struct Spares {
    std::vector<std::string> names;
    std::vector<std::vector<std::string>> lists;
    std::string name(const std::string& text);
    std::vector<std::string> list();
  };

 private:
  void clear();

  Spares spares_;
};

}  // namespace app::bot
