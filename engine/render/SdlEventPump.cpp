/*
 * Drains SDL's event queue and passes each event on to the app's lifecycle, the window or the
 * input system. Mouse and finger events share pointerAt, which converts window points into design
 * points before calling the input system. mouseDown_ and finger_ last from one poll to the next:
 * they are set only when a press was accepted, and moves and releases without such a press are
 * dropped. A missing AppLifecycle or InputSystem service is tolerated.
 */
#include "engine/render/SdlEventPump.h"

#include <SDL.h>

#include "engine/core/World.h"
#include "engine/render/SdlWindow.h"
#include "engine/services/AppLifecycle.h"
#include "engine/ui/InputSystem.h"

namespace engine {
namespace {

enum class Phase { Down, Move, Up };

// A press on a bar is none; a press already made follows the pointer onto the bars. False when no
// pointer event was queued.
bool pointerAt(World& world, const SdlWindow& window, Phase phase, Vec2 point) {
  InputSystem* input = world.system<InputSystem>();
  Vec2 design;
  // Only a press is refused on the bars. Moves and releases are converted there too, so a drag
  // that leaves the picture still gets its end. The false result for a refused press lets poll
  // ignore the rest of that gesture.
  if (!input || !window.viewport().windowToDesign(point, window.windowSize(), design,
                                                  /*onBars=*/phase != Phase::Down)) {
    return false;
  }
  switch (phase) {
    case Phase::Down:
      input->pointerDown(design);
      break;
    case Phase::Move:
      input->pointerMove(design);
      break;
    case Phase::Up:
      input->pointerUp(design);
      break;
  }
  return true;
}

// SDL gives finger positions as shares of the window, so they are scaled to the points the mouse
// events use: x 0.5 in a window 540 wide is 270.
Vec2 fingerPoint(const SdlWindow& window, const SDL_TouchFingerEvent& finger) {
  const Vec2 size = window.windowSize();
  return {finger.x * size.x, finger.y * size.y};
}

}  // namespace

bool SdlEventPump::poll(World& world, SdlWindow& window) {
  AppLifecycle* app = world.service<AppLifecycle>();
  // Starts from an earlier request, so with an AppLifecycle the answer can be true with no event
  // pending. Without one, it covers just the events read in this call.
  bool quit = app && app->quitRequested();
  auto emit = [&](AppEvent event) {
    if (app) app->emit(event);
    // Noted here as well, so a quit is returned even when there is no AppLifecycle. The loop still
    // reads the remaining events.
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
        // Tells the window that its drawable may have changed. setFullscreen counts its own switch
        // too, so one switch can raise the counter more than once.
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) window.noteSurfaceChange();
        break;
      // Touches arrive as finger events; the mouse copies of them are skipped.
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
          // Stays false when the press fell on a bar, which makes the two cases below skip its
          // moves and its release.
          mouseDown_ = pointerAt(world, window, Phase::Down,
                                 {static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
        }
        break;
      case SDL_MOUSEMOTION:
        // Moves count only during an accepted press; plain hovering is not passed on.
        if (mouseDown_ && event.motion.which != SDL_TOUCH_MOUSEID) {
          pointerAt(world, window, Phase::Move,
                    {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (mouseDown_ && event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
          // Cleared whatever pointerAt returns, so that the press cannot outlive the button.
          mouseDown_ = false;
          pointerAt(world, window, Phase::Up,
                    {static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
        }
        break;
      case SDL_MOUSEWHEEL:
        if (event.wheel.which != SDL_TOUCH_MOUSEID) {
          const float turned = event.wheel.preciseY;
          // SDL flags a reversed wheel direction instead of correcting it. Negating gives one
          // meaning on all systems: a flipped -1 becomes 1.
          const float steps = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -turned : turned;
          InputSystem* input = world.system<InputSystem>();
          Vec2 design;
          if (input && steps != 0.0f &&
              window.viewport().windowToDesign(
                  {static_cast<float>(event.wheel.mouseX), static_cast<float>(event.wheel.mouseY)},
                  window.windowSize(), design)) {
            input->wheelAt(design, steps);
          }
        }
        break;
      case SDL_FINGERDOWN:
        // The finger is taken only if its press was accepted, so one resting on a bar does not
        // keep another from becoming the pointer.
        if (!finger_ && pointerAt(world, window, Phase::Down, fingerPoint(window, event.tfinger)))
          finger_ = event.tfinger.fingerId;
        break;
      case SDL_FINGERMOTION:
        // An empty optional equals no id, so this also fails when no finger is the pointer.
        if (finger_ == event.tfinger.fingerId)
          pointerAt(world, window, Phase::Move, fingerPoint(window, event.tfinger));
        break;
      case SDL_FINGERUP:
        if (finger_ == event.tfinger.fingerId) {
          // Released before the call and whatever its result, so the next finger down can take
          // over.
          finger_.reset();
          pointerAt(world, window, Phase::Up, fingerPoint(window, event.tfinger));
        }
        break;
      case SDL_TEXTINPUT:
        if (InputSystem* input = world.system<InputSystem>()) input->typeText(event.text.text);
        break;
      case SDL_KEYDOWN:
        if (InputSystem* input = world.system<InputSystem>()) {
          const SDL_Keycode key = event.key.keysym.sym;
          // Key repeats are let through here, so holding Backspace goes on deleting. F11 and the
          // back keys below need a fresh press, or holding them would toggle or go back
          // repeatedly.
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
