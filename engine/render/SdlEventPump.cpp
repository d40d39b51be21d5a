#include "engine/render/SdlEventPump.h"

#include <SDL.h>

#include "engine/core/World.h"
#include "engine/render/SdlWindow.h"
#include "engine/services/AppLifecycle.h"
#include "engine/ui/InputSystem.h"

namespace engine {
namespace {

void tapAtWindowPoint(World& world, const SdlWindow& window, Vec2 point) {
  InputSystem* input = world.system<InputSystem>();
  Vec2 design;
  if (input && window.viewport().windowToDesign(point, window.windowSize(), design)) input->tapAt(design);
}

}  // namespace

bool SdlEventPump::poll(World& world, SdlWindow& window) {
  AppLifecycle* app = world.service<AppLifecycle>();
  bool quit = app && app->quitRequested();
  auto emit = [&](AppEvent event) {
    if (app) app->emit(event);
    if (event == AppEvent::Quit) quit = true;
  };

  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT:
      case SDL_APP_TERMINATING:
        emit(AppEvent::Quit);
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        emit(AppEvent::Pause);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        emit(AppEvent::Resume);
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) emit(AppEvent::Pause);
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) emit(AppEvent::Resume);
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) emit(AppEvent::Quit);
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) window.noteSurfaceChange();
        break;
      case SDL_MOUSEBUTTONDOWN:
        // Touches arrive as finger events; the mouse copies of them are skipped.
        if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
          tapAtWindowPoint(world, window,
                           {static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
        }
        break;
      case SDL_FINGERDOWN: {
        const Vec2 size = window.windowSize();
        tapAtWindowPoint(world, window, {event.tfinger.x * size.x, event.tfinger.y * size.y});
        break;
      }
      case SDL_TEXTINPUT:
        if (InputSystem* input = world.system<InputSystem>()) input->typeText(event.text.text);
        break;
      case SDL_KEYDOWN:
        if (InputSystem* input = world.system<InputSystem>()) {
          const SDL_Keycode key = event.key.keysym.sym;
          if (key == SDLK_BACKSPACE) input->pressEditKey(InputSystem::EditKey::Backspace);
          if (key == SDLK_RETURN || key == SDLK_KP_ENTER) input->pressEditKey(InputSystem::EditKey::Enter);
        }
        if (!event.key.repeat && event.key.keysym.sym == SDLK_F11) window.toggleFullscreen();
        if (!event.key.repeat &&
            (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
          if (InputSystem* input = world.system<InputSystem>()) input->pressBack();
        }
        break;
      default:
        break;
    }
  }
  return quit;
}

}  // namespace engine
