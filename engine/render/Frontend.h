#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/PixelImage.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SdlEventPump.h"
#include "engine/render/SdlWindow.h"
#include "engine/render/Viewport.h"
#include "engine/services/AudioBackend.h"
#include "engine/services/LinkOpener.h"

namespace engine {

class World;

// The desktop front end as the app uses it: a window that draws a world, feeds it the player's
// input and app events, and can be read back as a picture. One per process.
class Frontend {
 public:
  using Options = SdlWindow::Options;

  // Null, with `error` set, when no window can be opened. Fonts come from `assetsRoot` or the
  // system.
  static std::unique_ptr<Frontend> open(const Options& options, const std::filesystem::path& assetsRoot,
                                        std::string& error);
  Frontend(std::unique_ptr<SdlWindow> window, const std::filesystem::path& assetsRoot);
  ~Frontend();
  Frontend(const Frontend&) = delete;
  Frontend& operator=(const Frontend&) = delete;

  // Hands pending window events to the world; true once the player asked to quit.
  bool pollEvents(World& world);

  // What a player does to the window, for tests and scripted desktop runs: queued as the SDL
  // event the platform would send, and handled by the next pollEvents like the real thing.
  enum class Input {
    Click,           // left mouse button down at a window point
    MouseMove,       // the mouse moved to a window point with the left button held
    Release,         // left mouse button up at a window point
    Wheel,           // the mouse wheel turned one step away from the player, the mouse at a point
    Touch,           // a finger down at a window point
    TouchMove,       // that finger moved to a window point
    TouchUp,         // that finger lifted at a window point
    TouchMouseCopy,  // the mouse event a platform makes of a touch
    Back,            // Escape
    Fullscreen,      // F11
    FocusLost,
    FocusGained,
    Close,
  };
  void simulate(Input input, Vec2 windowPoint = {});
  // Draws the world into the back buffer.
  void draw(World& world);
  // Shows what was drawn (waits for the display's refresh when vsynced).
  void present();
  // What the last draw produced, read from the back buffer: call between draw and present.
  std::optional<PixelImage> readPixels();

  Viewport viewport() const { return window_->viewport(); }
  bool fullscreen() const { return window_->fullscreen(); }
  // The window's size in points out of full screen (see SdlWindow::windowedSize).
  Vec2 windowedSize() const { return window_->windowedSize(); }
  bool accelerated() const { return window_->accelerated(); }
  const std::string& rendererName() const { return window_->rendererName(); }
  SceneRenderer& sceneRenderer() { return *renderer_; }

  // Opens links in the system's browser or mail program.
  static LinkOpener::Backend linkBackend();
  // The SDL_mixer backend, or a silent one when there is no audio device.
  static std::unique_ptr<AudioBackend> openAudio(const std::filesystem::path& assetsRoot);

 private:
  std::unique_ptr<SdlWindow> window_;
  std::unique_ptr<SceneRenderer> renderer_;
  SdlEventPump events_;
  void (*finishFrame_)() = nullptr;   // glFinish, with a GL renderer under the offscreen driver
  std::uint64_t surfaceChanges_ = 0;  // the window's count when the last frame was drawn
};

}  // namespace engine
