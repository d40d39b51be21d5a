/*
 * Looks up pictures, levels and the economy for the stations and changes what an object shows, so
 * that a short list, an absent economy or an object without an image ends in a log line, a
 * fallback or no change. The two picture lookups return pointers into the caller's own vector, so
 * a result holds only until that vector is resized or destroyed. The economy and the tutorial are
 * fetched through their `instance` at each call and not kept here.
 */
#include "stations/StationSteps.h"

#include <algorithm>

#include "data/GameEconomy.h"
#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "kitchen/StationSupport.h"
#include "kitchen/Table.h"
#include "kitchen/Tutorial.h"

namespace station_steps {

namespace {
const char* const kClickClip = "Click Item";
const char* const kFireEffect = "fire";
}  // namespace

const std::string* spriteForLevel(const std::vector<std::string>& sprites, int level,
                                  const engine::Component& owner, const char* listName) {
  if (sprites.empty()) {
    engine::logError(owner.gameObject().name(), ": ", listName, " is empty; no picture for level ", level);
    return nullptr;
  }
  // The size becomes an int before the comparison, since an unsigned comparison would turn a
  // negative level into a huge one. With 3 pictures `last` is 2, so level 5 shows picture 2 and
  // level -1 shows picture 0.
  const int last = static_cast<int>(sprites.size()) - 1;
  if (level < 0 || level > last) {
    const int clamped = std::clamp(level, 0, last);
    engine::logError("Index Out Of Range: ", owner.gameObject().name(), " ", listName, " has ",
                     sprites.size(), " pictures, level ", level, " shows picture ", clamped);
    level = clamped;
  }
  return &sprites[static_cast<std::size_t>(level)];
}

const std::string* spriteAt(const std::vector<std::string>& sprites, std::size_t index,
                            const engine::Component& owner, const char* listName) {
  // Nothing is clamped here, unlike in spriteForLevel: the caller has to test for null and leave
  // its picture alone.
  if (index < sprites.size()) return &sprites[index];
  engine::logError(owner.gameObject().name(), ": ", listName, " has no entry ", index, "; picture unchanged");
  return nullptr;
}

void copySprites(std::vector<std::string>& working, const std::vector<std::string>& source,
                 const engine::Component& owner, const char* sourceName) {
  if (source.size() < working.size()) {
    engine::logError(owner.gameObject().name(), ": ", sourceName, " has ", source.size(), " pictures for ",
                     working.size(), " places; the others keep their pictures");
  }
  // std::copy writes into existing elements and never grows the vector, so the resize has to come
  // first. With 2 places and 3 pictures the third place is created here.
  if (working.size() < source.size()) working.resize(source.size());
  std::copy(source.begin(), source.end(), working.begin());
}

GameEconomy* economy(const char* what) {
  GameEconomy* e = GameEconomy::instance.get();
  if (!e) engine::logError("No economy for ", what, "; the scene's value stays");
  return e;
}

int economyLevel(const Table* table) {
  // Reads the instance directly rather than through economy(), because the controller's level is a
  // usable answer and its absence needs no log line here.
  if (GameEconomy* e = GameEconomy::instance.get()) return e->levelNumber;
  return station_support::levelBeingPlayed(table);
}

int preference(const engine::Component& reader, const std::string& key) {
  return station_support::preference(reader, key, 0);
}

void playClickClip(const engine::GameObject& object) {
  if (auto* animator = object.getComponent<engine::Animator>()) animator->play(kClickClip);
}

void closeHint() {
  if (Tutorial* tutorial = Tutorial::instance.get()) tutorial->offTutorial();
}

void showSprite(engine::GameObject* object, const std::string& sprite, bool nativeSize) {
  // A null object and an object without an image both end as a null image, so one test covers the
  // two cases.
  auto* image = object ? object->getComponent<engine::Image>() : nullptr;
  if (!image) return;
  image->setSprite(sprite);
  if (nativeSize) image->setNativeSize();
}

void setFire(engine::GameObject* object, bool on) {
  auto* image = object ? object->getComponent<engine::Image>() : nullptr;
  if (image) image->setEffect(on ? kFireEffect : "");
}

}  // namespace station_steps
