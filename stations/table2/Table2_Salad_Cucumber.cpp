/*
 * Plays two roles with one class: the whole cucumber, which a tap cuts, and the slices copied from
 * it, which wait on a tray. Cutting plays its frames, then makes the slices and gives each to the
 * item manager for the tray. A tap on a tray slice asks the same manager to put it on a plate, and
 * doFreePLate then gives its tray place back. Despite its name, isInPlate marks a slice lying on
 * the tray.
 */
#include "stations/table2/Table2_Salad_Cucumber.h"

#include "data/GameConstants.h"
#include "data/GameEconomy.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "stations/StationSteps.h"
#include "stations/table2/Table2_Cucumber_Plate.h"
#include "stations/table2/Table2_ItemManager.h"

PANQUETTE_REGISTER_COMPONENT(Table2_Salad_Cucumber);

namespace support = station_steps;

void Table2_Salad_Cucumber::onTap(const engine::TapEvent&) {
  if (!isClickable || isBeingTrashed) return;
  if (isInPlate) {
    if (Table2_ItemManager* manager = itemManager.get()) {
      // isInPlate is not cleared here. The routes call doFreePLate once the slice has left the
      // tray, and until then it keeps its place.
      manager->placeCucumberInPlate(&gameObject());
    } else {
      engine::logError(gameObject().name(), ": no item manager; the slice stays on the tray");
    }
  } else if (!isWorking) {
    // Set before the routine starts and cleared at its end, so further taps cannot start a second
    // cut meanwhile.
    isWorking = true;
    support::playClickClip(gameObject());
    setPrice();
    if (cuttingAnimation) stopRoutine(cuttingAnimation);
    cuttingAnimation = startRoutine(cuttCucumber());
  }
  support::closeHint();
}

engine::Routine Table2_Salad_Cucumber::cuttCucumber() {
  auto* image = getComponent<engine::Image>();
  for (const std::string& frame : animationOfCutting) {
    if (image) image->setSprite(frame);
    // The slices come after the last frame: with four frames, the cut lasts four times
    // kFrameSeconds.
    co_await engine::wait(kFrameSeconds);
  }
  if (image) {
    // The whole cucumber goes back to its uncut picture, ready for the next cut.
    if (const std::string* raw =
            support::spriteForLevel(itemUpgradeRaw, upgradeNumber, *this, "itemUpgradeRaw")) {
      image->setSprite(*raw);
    }
  }
  engine::GameObject& whole = gameObject();
  for (int i = 0; i < kSlicesPerCut; ++i) {
    engine::GameObject& slice = world().instantiate(whole, whole.parent());
    slice.setPosition(whole.position());
    slice.setLocalRotation(0.0f);
    if (auto* cucumber = slice.getComponent<Table2_Salad_Cucumber>()) {
      // isWorking is still true on the whole cucumber at this point. The slice gets its own
      // cleared flag and an empty handle, as the running routine belongs to the whole one.
      cucumber->isWorking = false;
      cucumber->cuttingAnimation = {};
      if (engine::GameObject* particles = cucumber->unlockParticles.get()) particles->setActive(false);
    }
    if (auto* sliceImage = slice.getComponent<engine::Image>()) {
      sliceImage->setSprite(inTraySprite);
      sliceImage->setNativeSize();
    }
    if (Table2_ItemManager* manager = itemManager.get()) {
      manager->placeCucumberInCucumberPlate(&slice);
    } else {
      // With no manager to place it, the slice would be left lying on the whole cucumber, so it is
      // removed.
      slice.destroy();
    }
  }
  isWorking = false;
}

void Table2_Salad_Cucumber::doFreePLate() {
  // Makes a second call harmless: the place is freed once, and a newer slice that has taken it
  // since is not affected.
  if (!isInPlate) return;
  isInPlate = false;
  // On a plate now: the slice is part of the dish and takes no more taps.
  isClickable = false;
  if (Table2_Cucumber_Plate* tray = cucumberPlate.get()) {
    tray->freeTray(placeNumber);
  } else {
    engine::logError(gameObject().name(), ": no tray to free place ", placeNumber);
  }
}

void Table2_Salad_Cucumber::upgradeItems() {
  DoActiveItems();
  const int octopusLevel = support::preference(*this, GameConstants::upgradeTable2Octopus);
  upgradeNumber = support::preference(*this, GameConstants::upgradeTable2SaladCucumber);
  if (const std::string* raw =
          support::spriteForLevel(itemUpgradeRaw, upgradeNumber, *this, "itemUpgradeRaw")) {
    if (auto* image = getComponent<engine::Image>()) image->setSprite(*raw);
  }
  setPrice();
  nameOfItem = GameConstants::table2Cucumber;
  if (const std::string* slice = support::spriteForLevel(inTray, upgradeNumber, *this, "inTray")) {
    // Kept for later, as cuttCucumber puts this picture on each new slice.
    inTraySprite = *slice;
  }
  // Two levels decide this picture: the octopus level picks the list and the cucumber level the
  // entry. Octopus 2 with cucumber 1 uses the list for octopus level 2 and its picture for level
  // 1.
  if (const std::string* inPlate = support::spriteForLevel(inPlateSpritesFor(octopusLevel), upgradeNumber,
                                                           *this, "the in-plate pictures")) {
    itemInPlateImage = *inPlate;
  }
  if (upgradeNumber == 2) {
    support::copySprites(animationOfCutting, animationOfCutting3, *this, "animationOfCutting3");
  } else if (upgradeNumber == 1) {
    support::copySprites(animationOfCutting, animationOfCutting2, *this, "animationOfCutting2");
  } else {
    // Level 0 lands here, and so does a level other than 1 or 2.
    support::copySprites(animationOfCutting, animationOfCutting1, *this, "animationOfCutting1");
  }
}

void Table2_Salad_Cucumber::setPrice() {
  if (GameEconomy* economy = support::economy("the cucumber's price")) {
    priceOfItem = economy->PRICE_OF_TABLE_2_SALAD_CUCUMBER();
  }
}

void Table2_Salad_Cucumber::visitFields(engine::FieldVisitor& v) {
  Table2_AdOns::visitFields(v);
  v("isInPlate", isInPlate);
  v("cucumberPlate", cucumberPlate);
  v("inTray", inTray);
  v("inTraySprite", inTraySprite);
  v("placeNumber", placeNumber);
  v("isWorking", isWorking);
  v("animationOfCutting", animationOfCutting);
  v("animationOfCutting1", animationOfCutting1);
  v("animationOfCutting2", animationOfCutting2);
  v("animationOfCutting3", animationOfCutting3);
}
