/*
 * Joins the SDL window, the scene renderer and the event pump into one object that the app drives
 * frame by frame. A frame polls events, draws into the back buffer, may read that buffer back, and
 * then presents it. Simulated input goes through SDL's own queue, so it takes the same path as
 * real input and has no effect until the next poll. Link opening and audio are static and need no
 * window.
 */
#include "engine/render/Frontend.h"

#include <SDL.h>

#include <string_view>

#include "engine/base/Log.h"
#include "engine/render/FontLocator.h"
#include "engine/render/SdlAudioBackend.h"
#include "engine/render/SdlEventPump.h"

namespace engine {

std::unique_ptr<Frontend> Frontend::open(const Options& options, const std::filesystem::path& assetsRoot,
                                         std::string& error) {
  auto window = SdlWindow::open(options, error);
  if (!window) return nullptr;
  return std::make_unique<Frontend>(std::move(window), assetsRoot);
}

// The initialisers run in the order the members are declared, so window_ has to stay declared
// before renderer_. The renderer is built from window_ because the parameter has been moved from
// by then.
Frontend::Frontend(std::unique_ptr<SdlWindow> window, const std::filesystem::path& assetsRoot)
    : window_(std::move(window)),
      renderer_(std::make_unique<SceneRenderer>(window_->renderer(), FontLocator::find(assetsRoot))) {
  // Looked up, not linked: the front end links no GL library of its own.
  const char* driver = SDL_GetCurrentVideoDriver();
  // rfind from position 0 is a prefix test, so names such as "opengles2" match as well. The driver
  // name can be null and must be checked before a string_view is made of it. In other setups
  // finishFrame_ stays null and present does not wait.
  if (window_->rendererName().rfind("opengl", 0) == 0 && driver && std::string_view(driver) == "offscreen") {
    finishFrame_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
  }
}

// The renderer's textures go before the window that made them.
Frontend::~Frontend() { renderer_.reset(); }

bool Frontend::pollEvents(World& world) { return events_.poll(world, *window_); }

// Fills in the SDL event for one input, tagged with this window's id, and queues it. The key and
// window inputs ignore windowPoint.
void Frontend::simulate(Input input, Vec2 windowPoint) {
  SDL_Event event{};
  const Uint32 window = SDL_GetWindowID(window_->window());
  switch (input) {
    case Input::Click:
    case Input::TouchMouseCopy:
    case Input::Release: {
      const bool down = input != Input::Release;
      event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
      event.button.windowID = window;
      // SDL marks the mouse events it makes from touches with this id; it is the one difference
      // between TouchMouseCopy and Click.
      event.button.which = input == Input::TouchMouseCopy ? SDL_TOUCH_MOUSEID : 0;
      event.button.button = SDL_BUTTON_LEFT;
      event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
      event.button.clicks = 1;
      event.button.x = static_cast<Sint32>(windowPoint.x);
      event.button.y = static_cast<Sint32>(windowPoint.y);
      break;
    }
    case Input::MouseMove:
      event.type = SDL_MOUSEMOTION;
      event.motion.windowID = window;
      event.motion.state = SDL_BUTTON_LMASK;
      event.motion.x = static_cast<Sint32>(windowPoint.x);
      event.motion.y = static_cast<Sint32>(windowPoint.y);
      break;
    case Input::Wheel:
      event.type = SDL_MOUSEWHEEL;
      event.wheel.windowID = window;
      event.wheel.y = 1;
      event.wheel.preciseY = 1.0f;
      event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
      event.wheel.mouseX = static_cast<Sint32>(windowPoint.x);
      event.wheel.mouseY = static_cast<Sint32>(windowPoint.y);
      break;
    case Input::Touch:
    case Input::TouchMove:
    case Input::TouchUp: {
      const Vec2 size = window_->windowSize();
      event.type = input == Input::Touch       ? SDL_FINGERDOWN
                   : input == Input::TouchMove ? SDL_FINGERMOTION
                                               : SDL_FINGERUP;
      event.tfinger.windowID = window;
      // SDL gives finger positions as fractions of the window, unlike the mouse: x = 320 in a
      // window 1280 wide becomes 0.25. A window without size yields 0 instead of a division by
      // zero.
      event.tfinger.x = size.x > 0.0f ? windowPoint.x / size.x : 0.0f;
      event.tfinger.y = size.y > 0.0f ? windowPoint.y / size.y : 0.0f;
      event.tfinger.pressure = 1.0f;
      break;
    }
    case Input::Back:
    case Input::Fullscreen:
      event.type = SDL_KEYDOWN;
      event.key.windowID = window;
      event.key.state = SDL_PRESSED;
      event.key.keysym.sym = input == Input::Back ? SDLK_ESCAPE : SDLK_F11;
      event.key.keysym.scancode = input == Input::Back ? SDL_SCANCODE_ESCAPE : SDL_SCANCODE_F11;
      break;
    case Input::FocusLost:
    case Input::FocusGained:
    case Input::Close:
      event.type = SDL_WINDOWEVENT;
      event.window.windowID = window;
      event.window.event = input == Input::FocusLost     ? SDL_WINDOWEVENT_FOCUS_LOST
                           : input == Input::FocusGained ? SDL_WINDOWEVENT_FOCUS_GAINED
                                                         : SDL_WINDOWEVENT_CLOSE;
      break;
  }
  // A return of 0 means that an event filter dropped the event; only a negative value is an error.
  if (SDL_PushEvent(&event) < 0) logError("cannot queue a simulated event: ", SDL_GetError());
}

void Frontend::draw(World& world) {
  // Remembering the count makes forgetPixels run once per change, and before the draw, so the
  // frame about to be drawn already takes the change into account.
  if (window_->surfaceChanges() != surfaceChanges_) {
    surfaceChanges_ = window_->surfaceChanges();
    renderer_->forgetPixels();
  }
  renderer_->draw(world, window_->viewport());
}

void Frontend::present() {
  SDL_RenderPresent(window_->renderer());
  // SDL's offscreen driver swaps no buffer, so nothing flushes the GL commands or waits for the
  // frames they draw: they would pile up in the driver frame after frame, and the memory they use
  // with them. Waiting for each frame there keeps one frame in flight, as a swap would.
  if (finishFrame_) finishFrame_();
}

std::optional<PixelImage> Frontend::readPixels() {
  const Viewport view = window_->viewport();
  PixelImage image;
  image.width = view.pixelWidth();
  image.height = view.pixelHeight();
  // Widened to size_t before multiplying, so a large window does not overflow int. Rows are packed
  // without padding, which is why the pitch passed below is width * 4.
  image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
  // RGBA32 names the byte order in memory, red first, on little and big endian machines alike.
  if (SDL_RenderReadPixels(window_->renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(),
                           image.width * 4) != 0) {
    logError("cannot read the window back: ", SDL_GetError());
    return std::nullopt;
  }
  // The window is opaque whatever the back buffer's alpha channel holds.
  for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
  return image;
}

LinkOpener::Backend Frontend::linkBackend() {
  // Captures nothing, so the function stays valid after the Frontend is gone. It returns true when
  // SDL accepted the request.
  return [](const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    logError("cannot open link: ", SDL_GetError());
    return false;
  };
}

std::unique_ptr<AudioBackend> Frontend::openAudio(const std::filesystem::path& assetsRoot) {
  return SdlAudioBackend::openOrSilent(assetsRoot);
}

}  // namespace engine
