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
class SoundManager;
class Table;

// What both customer classes do: walk to a seat, show an order of one to three dishes, wait with a
// draining patience bar, receive dishes, pay for what they got and walk out. Not a component of its
// own: the queue's kind tests look for Customer, and Customer_table4 must never pass them, so the
// two share this base instead of one deriving from the other. The hooks are where they differ.
class CustomerBase : public engine::Component {
 public:
  // Shows the order's ingredient icons, sends tutorial ids and starts the patience.
  virtual void loadOrders();

  // Sends the customer to its seat with this order; the second argument is the level's task.
  void sendCustomerWithOrder(const std::vector<std::string>& orderIDs, int targetedObjectNumber);
  // Clears the state of one visit.
  void resetThing();
  // Opens the speech box at the seat (fitted to the order when it has an OrderBubble), then
  // loads the orders.
  void openOrderBox();
  // The patience countdown; the customer leaves when it runs out.
  engine::Routine startTimerOfCustomer();
  // A dish has arrived in slot orderNumber; pays once every slot is served.
  void gotFood(int orderNumber);
  // Shows the combo text over the served slot.
  void showComboText(int comboNumber, int orderNumber);
  // Pays for the dishes received and books them, then leaves.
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
  // Frees the seat and reports that a customer left.
  void sendNextCustomer();
  // A cupcake flies to the customer, then refreshes him if he is still waiting in the same visit;
  // `landed` learns whether he took it.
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
  engine::Ref<CustomerStayPosition> customerStayPosition;  // seat held during the visit
  engine::Ref<engine::GameObject> orderBox;                // the speech box
  std::vector<engine::Ref<engine::GameObject>> orders;     // order slots; last child: served mark
  engine::Ref<engine::GameObject> coinsParticles;          // coin effect of a coins-task payment
  engine::Ref<engine::GameObject> body;           // animated figure; its second child is the body picture
  std::vector<engine::Vec2> positionsOfCustomer;  // [0] walk-out point, [1] off-screen rest
  std::vector<engine::Vec2> positionsOfMoveTargetImages;  // task-icon path: [2], [1], rest [0]
  std::vector<engine::Vec2> textPositions;                // coin text: [0] flight end, [1] rest
  std::vector<engine::Vec2> ordersPositions;              // home place of each order slot
  engine::Ref<engine::Image> patienceBar;                 // its parent is the bar's frame
  engine::Ref<engine::Image> targetedImage;               // task icon carried to the task bar
  engine::Ref<engine::Text> coinsText;                    // combo text
  engine::Ref<engine::Text> coinsCollectText;             // "+" and the reward
  std::vector<std::string> patienceBars;                  // [0] calm, [1] angry
  std::vector<std::string> imagesOfTarget;                // task icons: 0 coins, 1 dishes, 2 thumbs-up
  std::vector<std::string> bodySprites;                   // [0] is put on the body picture at every send
  bool isAutoServeOn = false;
  bool isOnRight = false;            // mirrored while walking
  std::vector<std::string> orderID;  // the order; a served slot holds "Order Served"
  float timeOfCustomer = 0.0f;       // patience left, seconds
  bool isTimeOut = false;
  bool isWaiting = false;  // orders shown: can be served and get a cupcake
  bool isSent = false;     // out of the pool
  bool isAngery = false;   // patience at half or below
  bool isMan = false;      // male or female voice
  int rewardOfItems = 0;   // coins for the dishes received
  int targetedNumber = 0;  // the level's task number
  int dishesServed = 0;
  int totalTime = 0;         // the level's customer time in seconds
  float scale = 0.0f;        // the figure's normal scale
  bool noAngryMode = false;  // patience never drains

  engine::RoutineHandle patienceRoutine;  // the running patience countdown

 protected:
  // Each send starts a new visit; the tween and dish callbacks of an earlier one compare it and
  // stand down.
  int visitNumber() const { return visit_; }
  // Paying has begun in this visit: no more dishes or cupcakes reach him.
  bool isPaying() const { return paying_; }
  Table* table() const;

  // Where the two classes route: the tutorial id of a dish on a tutorial level, the booking of a
  // payment, a freed seat, and a serve pass while auto-serve is on.
  virtual void sendTutorialId(Table& level, const std::string& dish) = 0;
  virtual void bookPayment(int reward, int dishes, bool angry) = 0;
  virtual void reportCustomerLeft() = 0;
  virtual void askForServePass() = 0;

  // Steps only one of them takes; none by default.
  virtual void onOrderBoxOpened() {}
  // After an ingredient icon of `dish` is set up; true ends the slot's icons there.
  virtual bool endsSlotAfter(const std::string& /*dish*/, engine::GameObject& /*icon*/) { return false; }
  virtual void onPaymentBegun() {}
  // Walked out and put back at the off-screen rest.
  virtual void onWalkedOut() {}
  // Fields of the derived class, declared between "scale" and "noAngryMode".
  virtual void visitOwnFields(engine::FieldVisitor& /*v*/) {}

 private:
  // Still waiting in visit `visit`: not paying, not leaving.
  bool stillWaitingIn(int visit) const { return visit_ == visit && isWaiting && !paying_ && !quitting_; }
  // After the box has closed: frees the seat and walks out.
  void leaveSeat();
  engine::Animator* animator() const;
  void setTrigger(const char* trigger) const;
  // Plays the male or the female effect, by isMan.
  void voice(void (SoundManager::*male)(float), void (SoundManager::*female)(float)) const;
  void stopPatience();

  int visit_ = 0;
  bool paying_ = false;
  bool quitting_ = false;
  engine::TweenHandle walkTween_;
  engine::TweenHandle boxTween_;
};
