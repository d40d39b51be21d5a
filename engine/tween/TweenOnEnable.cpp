/*
 * Plays a table's tween through the world's TweenSystem for as long as the component is enabled,
 * keeping the handle and a transform snapshot for onDisable() to undo.
 */
#include "engine/tween/TweenOnEnable.h"

#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

PANQUETTE_REGISTER_COMPONENT(TweenOnEnable);

void TweenOnEnable::onEnable() {
  auto* tweens = world().system<TweenSystem>();
  if (!tweens) {
    logError("TweenOnEnable on ", gameObject().path(), ": the world has no TweenSystem");
    return;
  }
  GameObject& o = gameObject();
  // Saved before play(), because a table of a From kind changes the transform at once.
  savedPosition_ = o.localPosition();
  savedScale_ = o.localScale();
  savedRotation_ = o.localRotation();
  handle_ = tweens->play(o, table_);
}

void TweenOnEnable::onDisable() {
  // An empty handle means no tween was started, so there is nothing to restore.
  if (!handle_) return;
  if (auto* tweens = world().system<TweenSystem>()) tweens->kill(handle_);
  handle_ = {};
  GameObject& o = gameObject();
  if (resetOnDisable_ && !o.destroying()) {
    o.setLocalPosition(savedPosition_);
    o.setLocalScale(savedScale_);
    o.setLocalRotation(savedRotation_);
  }
}

void TweenOnEnable::visitFields(FieldVisitor& v) {
  table_.visitFields(v);
  v("resetOnDisable", resetOnDisable_);
}

}  // namespace engine
