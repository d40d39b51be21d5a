/*
 * Connects the steps of a customer's visit to the level: tutorial ids, bookings, serve passes and
 * departures go to the Table, and the start of payment goes to the customer queue. Bookings, serve
 * passes and departures look the Table up at the moment of the call and are skipped without one.
 */
#include "kitchen/Customer.h"

#include "data/GameEconomy.h"
#include "data/GamePreferences.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/prefs/PreferenceStore.h"
#include "kitchen/CustomerManager.h"
#include "kitchen/Table.h"
#include "kitchen/Tutorial.h"
#include "services/analytics/AnalyticsManager.h"

PANQUETTE_REGISTER_COMPONENT(Customer);

void Customer::sendTutorialId(Table& level, const std::string& dish) {
  engine::logDebug("SEnding id for tutorial from table ::", dish);
  level.sendIDForTutorial(dish);
}

void Customer::bookPayment(int reward, int dishes, bool angry) {
  if (Table* level = table()) level->getAndSetTargetesThing(reward, dishes, angry);
}

void Customer::reportCustomerLeft() {
  if (Table* level = table()) level->sendNextCustomer();
}

void Customer::askForServePass() {
  if (Table* level = table()) level->serveReadyItems();
}

void Customer::onOrderBoxOpened() {
  if (Tutorial* tutorial = Tutorial::instance.get()) tutorial->enablingClick();
}

// Returning true ends the icon loop in loadOrders, so a dish whose id contains T4_B1 stops at j =
// 0 and shows its first ingredient alone.
bool Customer::endsSlotAfter(const std::string& dish, engine::GameObject& icon) {
  if (dish.find("T4_B1") == std::string::npos) return false;
  icon.setLocalScale({1.0f, 1.0f});
  icon.setLocalRotation(18.0f);
  engine::logDebug("in the Cup block.");
  return true;
}

void Customer::onPaymentBegun() {
  if (customerManager) customerManager->removecustomerFromList(this);
}

// The event ends with the mood he left in, read before the next send resets isAngery.
void Customer::onWalkedOut() {
  const GameEconomy* economy = GameEconomy::instance.get();
  const int restaurant = GamePreferences::of(world()).getInt("Restraunt", 0);
  AnalyticsManager::TriggerFirebaseEvent(
      "cust no" + std::to_string(Customer_Number) + " out of " +
      std::to_string(economy ? economy->totalCustomerOfLevel : 0) + " At K" + std::to_string(restaurant) +
      " L" + std::to_string(economy ? economy->levelNumber : 0) + (isAngery ? "get Angry" : "is served"));
}

void Customer::visitOwnFields(engine::FieldVisitor& v) { v("Customer_Number", Customer_Number); }
