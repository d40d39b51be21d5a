#include "stations/table3/Table3_Juice.h"

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "data/ProductsGame.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "kitchen/Maker.h"
#include "stations/table3/Table3.h"
#include "stations/table3/Table3_ReadyToServeItemHolder.h"
#include "stations/table3/Table3_Support.h"
#include "stations/StationSteps.h"

PANQUETTE_REGISTER_COMPONENT(Table3_Juice);

namespace support = station_steps;

void Table3_Juice::onTap(const engine::TapEvent&) {
  table3_support::serveTapped(*this, static_cast<bool>(readyToserveItemHolder), table.get(),
                              [](OrderServingScript& juice) {
                                if (support::preference(juice, GameConstants::table3DrinkToturial) == 1) {
                                  support::closeHint();
                                }
                              });
}

void Table3_Juice::onServingAction() {
  Maker* juicer = maker.get();
  table3_support::freeHolderAndGo(*this, readyToserveItemHolder.get());
  if (juicer) juicer->startMaker();
}

void Table3_Juice::findId() {
  orderNames = {GameConstants::table3Juice};
  if (ProductsGame* catalogue = ProductsGame::instance.get()) {
    idOfProduct = catalogue->findIdsOfTable3(orderNames);
  } else {
    engine::logError("Juice ", gameObject().name(), ": no dish catalogue; the dish id stays ", idOfProduct);
  }
  if (GameEconomy* economy = support::economy("the juice's price")) priceOfServingItem = economy->PRICE_OF_TABLE_3_JUICE();
}

void Table3_Juice::upgradeItem() {
  const int level = support::preference(*this, GameConstants::upgradeTable3Juicer);
  unlockNumber = level;
  if (const std::string* s = support::spriteForLevel(upgradeTableImages, level, *this, "upgradeTableImages")) {
    servingImage = *s;
  }
  if (const std::string* s = support::spriteForLevel(upgradeImages, level, *this, "upgradeImages")) {
    support::showSprite(&gameObject(), *s, true);
  }
  findId();
}

void Table3_Juice::visitFields(engine::FieldVisitor& v) {
  ReadyToServeItems::visitFields(v);
  v("table", table);
  v("readyToserveItemHolder", readyToserveItemHolder);
}
