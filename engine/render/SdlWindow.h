#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/Math.h"
#include "engine/render/Viewport.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

// The game's window and its renderer: portrait, resizable, high-DPI aware, vsynced; the
// accelerated renderer when there is one, else SDL's software renderer. Full screen covers the
// desktop at its own resolution, and the drawing keeps the portrait letterbox. Owns SDL's video
// and font subsystems while it lives.
class SdlWindow {
  struct Key {
    explicit Key() = default;
  };

 public:
  struct Options {
    int width = 540;
    int height = 960;
    std::string title = "Panquette";
    bool software = false;  // skip the accelerated renderer
    bool vsync = true;
    bool fitToDisplay = true;  // shrink a window taller than the screen, keeping its shape
    bool fullscreen = false;
  };

  // Null, with `error` set, when SDL has no video or no renderer at all.
  static std::unique_ptr<SdlWindow> open(const Options& options, std::string& error);
  explicit SdlWindow(Key) {}
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  bool accelerated() const { return accelerated_; }
  const std::string& rendererName() const { return rendererName_; }

  // The window's size in its own coordinates (points), which events use.
  Vec2 windowSize() const;
  // The drawable in pixels, letterboxed.
  Viewport viewport() const;

  bool fullscreen() const { return fullscreen_; }
  // False, with an error line, when the system refuses; the window stays as it was.
  bool setFullscreen(bool on);
  bool toggleFullscreen() { return setFullscreen(!fullscreen_); }
  // The size the window has, or returns to, out of full screen: what is worth remembering.
  Vec2 windowedSize() const;

  // Counts the times the window may have got new pixels to draw into (resized, full screen in or
  // out): what was drawn before is gone.
  std::uint64_t surfaceChanges() const { return surfaceChanges_; }
  void noteSurfaceChange() { ++surfaceChanges_; }

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool accelerated_ = false;
  bool videoInit_ = false;
  bool ttfInit_ = false;
  bool fullscreen_ = false;
  Vec2 windowedSize_{};  // while in full screen
  std::uint64_t surfaceChanges_ = 0;
  std::string rendererName_;
};

}  // namespace engine
