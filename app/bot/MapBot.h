#pragma once

#include <string>

#include "engine/base/Math.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine
class Level;
class LevelAndUpgradeManager;

namespace app::bot {

// A player of the level map. It looks at what the map shows and chooses the next tap towards the
// kitchen of the level to play next: Play on an open target screen, else the current stone (the
// level button wearing the player's pin) when its restaurant's list is open, else that
// restaurant's building. A notice it cannot get past ends its part: the map's notice of a kitchen
// that is not in the build, or the keys or energy notice. Like the kitchen bot it taps only where
// the engine's hit test finds the control it means (TapAim).
class MapBot {
 public:
  enum class Outcome {
    Tap,             // tap `point` (on `target`)
    Wait,            // nothing to tap yet: a load, an animation, a control not in reach
    NotInThisBuild,  // the map refused the kitchen; `what` is the notice's text
    Blocked,         // a notice the bot cannot get past (keys, energy); `what` is its text
  };
  struct Decision {
    Outcome outcome = Outcome::Wait;
    engine::GameObject* target = nullptr;
    engine::Vec2 point;
    std::string what;  // a few words for the log, or the notice's text
  };

  // The hub of the active level map, or null when the map is not the scene being played.
  static LevelAndUpgradeManager* findHub(engine::World& world);
  // The level the player's pin stands on (the one after the highest completed), or null.
  static Level* currentStone(const LevelAndUpgradeManager& hub);

  Decision next(engine::World& world) const;

 private:
  static Decision tapOn(engine::World& world, engine::GameObject* target, std::string what);
};

}  // namespace app::bot
