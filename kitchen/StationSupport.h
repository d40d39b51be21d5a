#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine
class SoundManager;
class Table;

// Small shared steps of the station classes: the unlock rule, effects, tutorial ids, the level
// being played and the kind tests. Everything here tolerates absent services (tests, broken
// scenes) by skipping the step.
namespace station_support {

// How long the unlock effect shows: a short burst that greets a new station, not a lasting mark.
inline constexpr float kUnlockBurstSeconds = 2.0f;

// Shows the station when "Unlock_Item_Status" + its object name is 1 or it is unlocked by default
// (the first time also its unlock effect, for kUnlockBurstSeconds of game time, and sound),
// otherwise hides it.
void applyUnlockRule(engine::Component& station, bool byDefaultUnlock,
                     const engine::Ref<engine::GameObject>& unlockParticles);

// Shows an unlock effect and hides it again once its burst is over.
void showUnlockBurst(engine::Component& station, engine::GameObject& particles);

// Plays one effect of the sound service at volume 1; nothing while there is no sound service.
void playEffect(void (SoundManager::*effect)(float));

// Hands a tutorial id to the scene's tutorial, if there is one.
void sendTutorialId(const std::string& id);

// The level being played: the controller's, else the economy's, else 0.
int levelBeingPlayed(const Table* table);

// An integer preference read directly (absent reads `fallback`).
int preference(const engine::Component& reader, const std::string& key, int fallback = 0);

// The kind test: the object carries a component of class T or of a subclass.
template <class T>
bool isKind(const engine::GameObject& object);

// True for a null object or one being destroyed; logs `what` for the caller.
bool isGone(const engine::GameObject* object, const char* what);

}  // namespace station_support

#include "engine/core/GameObject.h"

template <class T>
bool station_support::isKind(const engine::GameObject& object) {
  return object.getComponent<T>() != nullptr;
}
