/*
 * Leaves the support scene by the close button or the back key. Both go through clickOnClose,
 * which looks for a scene whose file exists before it loads anything.
 */
#include "meta/SupportMailScreen.h"

#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/InputSystem.h"
#include "meta/MenuSounds.h"

PANQUETTE_REGISTER_COMPONENT(SupportMailScreen);
PANQUETTE_REGISTER_METHOD(SupportMailScreen, clickOnClose);

void SupportMailScreen::visitFields(engine::FieldVisitor& v) { v("menuScene", menuScene); }

void SupportMailScreen::update() {
  const auto* input = world().system<engine::InputSystem>();
  if (input && input->backKeyDown()) clickOnClose();
}

void SupportMailScreen::clickOnClose() {
  if (leaving_) return;
  menu_sounds::play(&SoundManager::buttonSound);
  auto* scenes = world().system<engine::SceneManager>();
  if (!scenes) return;
  // With an error_code, a file system error gives false instead of an exception, so an unreadable
  // path counts as a missing scene.
  const auto exists = [scenes](const std::string& name) {
    std::error_code ec;
    return std::filesystem::is_regular_file(scenes->scenePath(name), ec);
  };
  // Until the menu is in the build, the first of the splash and the map that is.
  std::string target = menuScene;
  // Entered only while the target has no file. Build indexes 0, 1 and 2 are tried in turn, and an
  // index without a name leaves the target as it was.
  for (int index = 0; !exists(target) && index <= 2; ++index) {
    if (auto name = scenes->buildList().nameAt(index)) target = *name;
  }
  if (!exists(target)) {
    engine::logError("SupportMailScreen: no scene to go back to; the support screen stays");
    return;
  }
  // Set only once a target is found, so a tap that found none can be repeated.
  leaving_ = true;
  scenes->loadScene(target);
}
