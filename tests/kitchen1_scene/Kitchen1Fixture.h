#pragma once

// The shipped restaurant-1 kitchen, loaded as the game loads it (the services, the job selected on
// the economy, then the scene "Kitchen 1"), with the paths of its stations.

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/InputSystem.h"
#include "tests/kitchen4_scene/Kitchen4Fixture.h"

namespace kitchen1 {

inline const std::string kShelf = "/Kitchen/Shelf/";
inline const std::string kSteak = kShelf + "T1 Steak";
inline const std::string kTikka = kShelf + "T1 Tikka";
inline const std::string kLettuce = kShelf + "T1 Lettuce";
inline const std::string kTomato = kShelf + "T1 Tomato";
inline const std::string kBrownSauce = kShelf + "T1 Brown Sauce";
inline const std::string kRedSauce = kShelf + "T1 Red Sauce";
inline const std::string kJuicer = "/Kitchen/T1 Juice Corner/T1 Juicer";
inline const std::string kCakeMaker = "/Kitchen/T1 Cake Corner/T1 Cake Maker";

inline std::string stove(const std::string& kind, int n) {
  return "/Kitchen/Stoves/T1 " + kind + " Stove " + std::to_string(n);
}
inline std::string plate(const std::string& kind, int n) {
  const std::string k = std::to_string(n);
  return "/Kitchen/Plates/T1 " + kind + " Plate Stand " + k + "/T1 " + kind + " Plate " + k;
}
inline std::string holder(const std::string& kind, int n) {
  return "/Kitchen/T1 " + kind + " Corner/T1 " + kind + " Holder " + std::to_string(n);
}

// Every upgrade of the restaurant at `level` (0 to 2): stoves, plates and machines.
inline std::vector<std::pair<std::string, int>> upgradesAt(int level) {
  return {{GameConstants::unlockTable1SteakStoves, level},    {GameConstants::unlockTable1TikkaStoves, level},
          {GameConstants::unlockTable1SteakPlates, level},    {GameConstants::unlockTable1TikkaPlates, level},
          {GameConstants::upgradeTable1JuicerMachine, level}, {GameConstants::upgradeTable1CakeMaker, level}};
}

class Kitchen1 : public kitchen4::Kitchen4 {
 protected:
  Kitchen1() {
    sceneName = "Kitchen 1";
    prefix = "T1 ";
  }

  // Opens the level's job with the given preferences stored first (upgrades, unlock marks).
  bool openWith(int level, int job, const std::vector<std::pair<std::string, int>>& prefs) {
    for (const auto& [key, value] : prefs) t.prefs().setInt(key, value);
    return open(level, job);
  }

  // A tap on the object, through the engine's hit test as a finger makes it; false when nothing
  // tappable is there.
  bool tapObject(engine::GameObject* object) {
    if (!object) return false;
    const bool hit = t.world().system<engine::InputSystem>()->tapObject(*object);
    t.advanceFrames(1);
    return hit;
  }

  template <class T>
  T* at(const std::string& path) {
    return t.component<T>(path);
  }
};

}  // namespace kitchen1
