#pragma once

#include <string>
#include <vector>

namespace engine {
class Component;
class GameObject;
}  // namespace engine
class GameEconomy;
class Table;

// Small steps the stations of every restaurant share: sprite lists read by upgrade level, the economy,
// the level numbers, the tap clip and the hint overlay.
namespace station_steps {

// The entry of a scene-set sprite list for an upgrade level. A level past either end is clamped to
// the list and logged; an empty list gives null (logged), so nothing is ever read past its end.
const std::string* spriteForLevel(const std::vector<std::string>& sprites, int level,
                                  const engine::Component& owner, const char* listName);

// Entry `index` of a scene-set list, or null when the scene gave fewer (logged).
const std::string* spriteAt(const std::vector<std::string>& sprites, std::size_t index,
                            const engine::Component& owner, const char* listName);

// Overwrites `working` element by element from `source`, for the length of `source`, growing
// `working` when it is shorter. A shorter `source` leaves the entries past its end (logged).
void copySprites(std::vector<std::string>& working, const std::vector<std::string>& source,
                 const engine::Component& owner, const char* sourceName);

// The economy; null, with a log line naming the step, when there is none.
GameEconomy* economy(const char* what);

// The level being played as the economy holds it (the controller's when there is no economy).
int economyLevel(const Table* table);

// An upgrade or tutorial preference (absent reads 0).
int preference(const engine::Component& reader, const std::string& key);

// Plays the tap clip "Click Item" on the object's animation, if it has one.
void playClickClip(const engine::GameObject& object);

// Closes the hint overlay of the scene's tutorial, if there is one.
void closeHint();

// Puts a sprite on the object's image and sizes it to the sprite; nothing without an image.
void showSprite(engine::GameObject* object, const std::string& sprite, bool nativeSize);

// Switches the fire effect of the object's image on or off.
void setFire(engine::GameObject* object, bool on);

}  // namespace station_steps
