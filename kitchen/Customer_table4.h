#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine
class CustomerManager;
class CustomerStayPosition;
class Table;

// An older copy of Customer that forwards its calls through the queue; the queue's pool holds
// Customer objects only, so no level uses it.
class Customer_table4 : public engine::Component {
 public:
  // Sends the customer to its seat with this order.
  void sendCustomerWithOrder(const std::vector<std::string>& orderIDs, int targetedObjectNumber);
  // Clears the state of one visit.
  void resetThing();
  // Opens the speech box at the seat, then loads the orders.
  void openOrderBox();
  // Shows the order's icons, sends tutorial ids and starts the patience.
  void loadOrders();
  // The patience countdown.
  engine::Routine startTimerOfCustomer();
  // A dish has arrived in slot orderNumber.
  void gotFood(int orderNumber);
  // Shows the combo text over the served slot.
  void showComboText(int comboNumber, int orderNumber);
  // Pays through the queue, then leaves.
  void collectReward();
  // Closes the box, leaves the seat and walks out.
  void quitCustomer();
  // Hides and refills the patience bar.
  void offPatienceBar();
  // The happy voice.
  void happySound();
  // The angry voice.
  void angrySound();
  // The waiting voice.
  void waitSound();
  // Frees the seat and tells the queue a customer left.
  void sendNextCustomer();
  // A cupcake flies to the customer, then refreshes him.
  void giveCupCakeToCustomer(engine::GameObject* cupCake, std::function<void(bool)> landed = {});
  // Full patience again after a cupcake.
  void refreshCustomer();
  // Ends the visit without paying.
  void resetCustomer();
  // Stops the patience and the bar's tweens.
  void stopTimer();
  // Asks for a serve pass while auto-serve is on.
  void checkIfIsAutoServe();
  // The auto-serve booster reaching this customer.
  void autoServePowerUpisActive();
  // Sets the level's full patience.
  void setTimeOfCustomer(int setTimer);
  // Removes the first slot with this dish id.
  void removeIdFromList(const std::string& id);
  // Counts one more dish served.
  void getDishesAndSet();

  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<CustomerManager> customerManager;
  engine::Ref<CustomerStayPosition> customerStayPosition;
  engine::Ref<engine::GameObject> orderBox;
  std::vector<engine::Ref<engine::GameObject>> orders;
  engine::Ref<engine::GameObject> coinsParticles;
  engine::Ref<engine::GameObject> body;
  std::vector<engine::Vec2> positionsOfCustomer;
  std::vector<engine::Vec2> positionsOfMoveTargetImages;
  std::vector<engine::Vec2> textPositions;
  std::vector<engine::Vec2> ordersPositions;
  engine::Ref<engine::Image> patienceBar;
  engine::Ref<engine::Image> targetedImage;
  engine::Ref<engine::Text> coinsText;
  engine::Ref<engine::Text> coinsCollectText;
  std::vector<std::string> patienceBars;
  std::vector<std::string> imagesOfTarget;
  std::vector<std::string> bodySprites;
  bool isAutoServeOn = false;
  bool isOnRight = false;
  std::vector<std::string> orderID;
  float timeOfCustomer = 0.0f;
  bool isTimeOut = false;
  bool isWaiting = false;
  bool isSent = false;
  bool isAngery = false;
  bool isMan = false;
  int rewardOfItems = 0;
  int targetedNumber = 0;
  int dishesServed = 0;
  int totalTime = 0;
  float scale = 0.0f;
  bool noAngryMode = false;

  engine::RoutineHandle patienceRoutine;

 private:
  bool stillWaitingIn(int visit) const { return visit_ == visit && isWaiting && !paying_ && !quitting_; }
  void leaveSeat();
  Table* table() const;
  engine::Animator* animator() const;
  void setTrigger(const char* trigger) const;
  void stopPatience();

  int visit_ = 0;
  bool paying_ = false;
  bool quitting_ = false;
  engine::TweenHandle walkTween_;
  engine::TweenHandle boxTween_;
};
