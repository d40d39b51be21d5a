#pragma once

#include <functional>

#include "engine/core/Ref.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

// The rewarded-advert step the level-end dialog, the in-level shop and the continue offer share.
namespace rewarded_advert {

// Shows a copy of `prefab` beside it for 1.5 s of real time, a delayed call of `owner`. The copy
// goes again once read, so presses do not pile copies up.
void showNoRewardNotice(engine::Component& owner, engine::GameObject& prefab);

// Shows a rewarded advert that calls `rewarded` once watched; with none ready, the notice of
// `noRewardPrefab` when there is one.
void showOrNotice(engine::Component& owner, const engine::Ref<engine::GameObject>& noRewardPrefab,
                  std::function<void()> rewarded);

}  // namespace rewarded_advert
