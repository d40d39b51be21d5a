#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

// Anything a customer can be served: plates and machine-made dishes. Carries the dish id the
// orders are matched against, the price the customer pays and the double-tap trash window.
class OrderServingScript : public engine::Component {
 public:
  // The same unlock rule as the shelf stations: shown when unlocked, hidden otherwise.
  virtual void DoActiveItems();
  // The tap on the dish; the concrete dish sends itself to the customers.
  void onTap(const engine::TapEvent& event) override;
  // Clears the dish id once a customer has claimed the dish, so it can match nothing else.
  virtual void resetProductID();
  // Runs when the dish has reached its customer or the bin: frees its plate or holder.
  virtual void onServingAction();
  // The auto-serve booster takes the dish out of the player's hands.
  virtual void autoServePowerUpisActive();
  // Turns orderNames into the dish id through the dish catalogue.
  virtual void findId();
  // Counts an unmatched tap; a second one inside the window throws the dish away.
  virtual void increaseDoubleTapCounter();

  // Empty first-frame handler.
  void start() override;
  // Stops the running double-tap window.
  void stopDoubleTapCoroutine();
  // The double-tap window: after 0.5 s of game time the unmatched-tap count goes back to 0.
  engine::Routine startDoubleTapCoroutine();
  // The unmatched-tap rule the concrete servables share in increaseDoubleTapCounter: counts the tap
  // and, on the second inside the window, plays the trash sound, stops the image taking taps and
  // calls `throwAway` (hand to the dustbin, then report the bin event); then restarts the window.
  // A dish already claimed by a customer or on its way to the bin counts nothing.
  void applyDoubleTapRule(const std::function<void()>& throwAway);
  // True while a customer's order or the dustbin holds the dish: it takes no taps, add-ons or
  // match until its reset.
  bool isInFlight() const { return isSentToCustomer || isBeingTrashed; }

  // The serving price as a property.
  int PRICE_OF_SERVING_ITEM() const { return priceOfServingItem; }
  void PRICE_OF_SERVING_ITEM(int value) { priceOfServingItem = value; }

  void visitFields(engine::FieldVisitor& v) override;

  std::vector<std::string> orderNames;  // ingredient ids the dish is made of, in landing order
  std::string idOfProduct;              // the dish id; empty when reset
  engine::Ref<engine::GameObject> unlockParticles;
  int priceOfServingItem = 0;     // coins the customer pays for it
  bool isDrink = false;           // counts towards the drinks achievement when served
  bool isServed = false;          // the serve flight has ended
  bool isSentToCustomer = false;  // a customer's order claimed it
  bool isClickable = false;       // taps are acted on only while true
  bool byDefaultUnlock = false;
  bool isAutoServeOn = false;
  int doubleTap = 0;  // unmatched taps inside the current window

  // On its way to the dustbin: takes no taps, add-ons or serve match until it is reset.
  bool isBeingTrashed = false;

  engine::RoutineHandle doubleTapCorouitne;  // the running double-tap window
  engine::RoutineHandle autoServeCoroutine;  // the running auto-serve wait
};
