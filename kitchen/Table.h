#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

class CustomerManager;
class Dustbin;
class ItemManager;
class MakerManager;
class PlateManager;
class PowerUp;
class ReadyToServeItemHolderManager;
class StoveManager;
class UiMAnager;

// The controller of the level being played, one per kitchen (as Table1 .. Table4). Stations,
// customers, the interface and the boosters reach the rest of the level only through it.
class Table : public engine::Component {
 public:
  // Lets every manager's stations read their upgrade counts and unlock state, in the order
  // stoves, items, plates, holders, makers.
  virtual void UpgradeAllItems();
  // A machine's finished dish goes to the holders.
  virtual void sendReadyToServeItemOnPosition(engine::GameObject* readyToServeItem);
  // A raw copy goes to the stoves.
  virtual void assignMeatToStove(engine::GameObject* item);
  // A cooked item goes to the plates.
  virtual void placeMeatInPLate(engine::GameObject* item);
  // Position in the waiting list of the waiting customer with the least patience, 10 for none.
  virtual int isAnyCustomerWaiting();
  // Hands a cupcake to the waiting customer at that position; `landed` learns whether he took it
  // (a customer who left during the flight does not).
  virtual void giveCupCakeToCustomer(engine::GameObject* cupCakeClone, int waitingCustomerNumber,
                                     std::function<void(bool)> landed = {});
  // Sends an item to the dustbin.
  virtual void trashItem(engine::GameObject* item);
  // A customer left his seat: counts the departure and may send the next customer.
  virtual void sendNextCustomer();
  // Ends the level: success, the continue offer or failure.
  virtual void commonThingsOnGameComplete();
  // A restaurant-2 glass has been filled; only restaurant 2 acts on it.
  virtual void glassFilled();
  // A side-target event (angry customer, burnt item, item thrown away).
  virtual void setSideTargetStatus(int sideTargetNumber);
  // Books a paying customer's coins and his share of the task.
  virtual void getAndSetTargetesThing(int rewardOfItems, int dishesServed, bool isAngery);
  // The auto-serve booster: plates, customers, then a serve pass.
  virtual void autoServePowerUpisActive();
  // Asks the plates to serve themselves.
  virtual void serveReadyItems();
  // Passes a tutorial id to the scene's tutorial.
  virtual void sendIDForTutorial(const std::string& id);
  // Shows the banked coin total.
  virtual void showCoins();
  // Shows the gem total.
  virtual void showGems();
  // Advances the combo for a served dish's price; returns the combo number to show.
  virtual int adComboCoins(int coins);

  // A tapped dish goes to the customers' serve match.
  void clickedOnItemForServing(engine::GameObject* plateClicked);
  // An add-on copy goes to the plates.
  void placeItemsInPlate(engine::GameObject* item);
  // A cucumber slice goes to the slice tray.
  void placeCucumberInCucumberPlate(engine::GameObject* cucumber);
  // A slice from the tray goes to an octopus plate.
  void placeCucumberInPlate(engine::GameObject* cucumber);
  // A topping goes to an ice cream in a holder.
  void placeItemInIceCream(engine::GameObject* item);
  // A topping goes to a pie in a holder.
  void placeItemInPie(engine::GameObject* item);
  // Leaves for another scene behind the loading panel.
  void changeScene(const std::string& sceneName);
  // Clears the boosters switched on for this level.
  void resetBoosts();
  // Plays the button sound.
  void clickOnAdButton();
  // The level's combo coins, also counted for two achievements; read once at success.
  int getComboCoins();
  // Applies one booster (a level_codes::PreLevelBooster); any other number does nothing.
  void activePowerUp(int number);

  // Starts a new customer wave (the continue offer uses it).
  void startSendCustomers();
  // The extra-customers continue: rewinds the counters so the next wave resends the job's last
  // four orders (all of them when the job has fewer) and returns how many customers will come.
  int prepareExtraCustomers();
  // The clock reached 0: everyone leaves and the level is decided 5 s later.
  void timeEndOfLevel();

  // Level start on the controller's first frame.
  void start() override;
  void visitFields(engine::FieldVisitor& v) override;

  // Copies the job, marks unlocked stations, picks task and mode and opens the level.
  void playGame();
  // The tutorial opening: the first customer 3 s in.
  engine::Routine startTutorial();
  // The customer wave: sends at 3, 8, 15 and 24 s.
  engine::Routine startSendingCustomer();
  // Decides whether a send goes to the unlock-item tutorial, starts the wave or sends a customer.
  void commonThingsOnCustomerSend();
  // One send attempt, with an end check 2 s later.
  void sendCutomer();
  // Picks the order of the customer being sent.
  void prePareOrder();
  // The end check: after `time` seconds, decides the level if the count is reached or, for the
  // clock's own check (time 0), if time is out.
  engine::Routine commonThingsOnGameComplete(float time);
  // A failed task: the continue offer, or failure when it may not be offered.
  void doLevelFailOrShowWarningdialogue();
  // The task was met: banks the coins and opens the rate dialog or the level-complete screen.
  void levelCompleted();
  // 5 s after the clock ran out, the end check.
  engine::Routine doGameComplete();
  // 4 s after the side target broke, the level fails.
  engine::Routine waitForCustomerGone();
  // On a tutorial level not yet served, the tutorial's targets take no taps.
  void doOffClicksOfObjectsForTutorial();

  engine::Ref<PlateManager> plateManager;
  engine::Ref<StoveManager> stoveManager;
  engine::Ref<CustomerManager> customerManager;
  engine::Ref<ItemManager> itemManager;
  engine::Ref<ReadyToServeItemHolderManager> readyToServeItemHolderManager;
  engine::Ref<UiMAnager> uiManager;
  engine::Ref<MakerManager> makerManager;
  engine::Ref<Dustbin> dustbin;
  engine::Ref<engine::GameObject> AnimationButton;
  std::vector<engine::Ref<engine::GameObject>> unlockItemsbyLevel;  // indexed by "Unlock Items"
  engine::Ref<PowerUp> powerUps;
  std::vector<std::string> idsOfOrders;  // order of the customer being sent
  int serveDishes = 0;                   // dishes served (dishes task)
  int thumbsUp = 0;                      // thumbs-up won (thumbs-up task)
  int currentCoins = 0;                  // coins earned, doubling included, combo excluded
  int totalCustomersOfLevel = 0;
  int customerCounter = 0;                    // send attempts
  int customersInOut = 0;                     // customers who left their seat
  int levelNumber = 0;                        // 1 to 90
  int tutorialLevel = 0;                      // level whose first job runs the first-level tutorial
  std::vector<int> unlockItemTutorialLevels;  // levels that run the unlock-item tutorial
  int subLevelNumber = 0;                     // job, 0 to 2
  int targetLTime = 0;                        // seconds; above 0 a timer level
  int targetLDishes = 0;
  int targetLThumbsUp = 0;
  int targetLCoins = 0;
  int targetLKeys = 0;
  int targetLCustomerTime = 0;  // a customer's full patience in seconds
  int sideTarget = 0;
  int warningNumber = 0;              // continue offer: 0 more time, 1 more customers
  int gpNumber = 0;                   // kitchen 0 to 3 in map order
  std::vector<int> unlockItemNumber;  // the job's "Unlock Items"
  int unlockItemCounter = 0;
  int currentTask = 0;  // 0 coins, 1 dishes, 2 thumbs-up
  bool isTimeOut = false;
  bool isGameCompleted = false;  // the end has been decided (a continue clears it)
  bool isUnlockItemTutorial = false;
  bool isFirstLevelTutorial = false;
  bool isFourCustomersSent = false;  // the wave has begun
  bool isSucceeded = false;
  bool doubleCoinsOn = false;
  bool sideTargetStatus = false;  // the side target has been broken
};
