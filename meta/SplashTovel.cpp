/*
 * Waits on a named timer and then replaces the splash with the main menu. The timer and direct
 * callers share LoadMain, and left_ lets the first call alone go on to the load.
 */
#include "meta/SplashTovel.h"

#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"

PANQUETTE_REGISTER_COMPONENT(SplashTovel);
PANQUETTE_REGISTER_METHOD(SplashTovel, LoadMain);

void SplashTovel::start() {
  invoke("LoadMain", kSplashSeconds, [this] { LoadMain(); });
}

void SplashTovel::LoadMain() {
  auto* scenes = world().system<engine::SceneManager>();
  if (left_ || (scenes && scenes->pendingLoad())) {
    engine::logDebug("SplashTovel: the splash is already being left");
    return;
  }
  left_ = true;
  // A direct call can come before the 5 s are up; the waiting timer is dropped so that it doesn't
  // fire later.
  cancelInvoke("LoadMain");
  engine::logDebug("loading the main scene.");
  if (!scenes) {
    engine::logError("SplashTovel: no scene manager to load ", kMainMenuScene);
    return;
  }
  scenes->loadScene(kMainMenuScene);
}
