/*
 * Opens the window with its renderer and answers questions about its size. open works in stages,
 * recording each in the object, so that an early return lets the destructor undo just what was
 * done. Sizes come in two units: windowSize gives the points that events use, viewport the
 * renderer's pixels. Switching full screen remembers the windowed size and counts a surface
 * change.
 */
#include "engine/render/SdlWindow.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {
namespace {

// Shrinks the window to fit the usable part of the display, keeping its aspect.
void fitToDisplay(int& width, int& height) {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
  // The tighter side decides. A 540x960 window on a usable area of 1366x728 gets min(2.40, 0.698),
  // which makes it 376x669. The factors leave a margin around the window.
  const double room = std::min(0.95 * usable.w / width, 0.92 * usable.h / height);
  // The window is only ever shrunk, never enlarged.
  if (room >= 1.0) return;
  width = std::max(1, static_cast<int>(width * room));
  height = std::max(1, static_cast<int>(height * room));
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(const Options& options, std::string& error) {
  auto self = std::make_unique<SdlWindow>(Key{});

  // Touch arrives as finger events; the mouse events SDL would synthesise from it are ignored, so
  // one touch is one tap. The Android back key comes through as a key.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait PortraitUpsideDown");
  // SDL reads this when the video subsystem starts, so it has to come before SDL_InitSubSystem.
  SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
  // Applies to textures created afterwards, so it is set before there are any.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");

  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("cannot start SDL video: ") + SDL_GetError();
    return nullptr;
  }
  // Set only after success: the destructor must not quit a subsystem that never started.
  self->videoInit_ = true;
  if (TTF_Init() != 0) {
    error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
    return nullptr;
  }
  self->ttfInit_ = true;

  // At least 1, because fitToDisplay divides by both. It also needs the video subsystem running to
  // ask for the display's bounds.
  int width = std::max(1, options.width), height = std::max(1, options.height);
  if (options.fitToDisplay) fitToDisplay(width, height);
  self->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!self->window_) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  // The same 9:16 shape as the default 540x960.
  SDL_SetWindowMinimumSize(self->window_, 135, 240);

  if (!options.software) {
    Uint32 flags = SDL_RENDERER_ACCELERATED;
    if (options.vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
    self->renderer_ = SDL_CreateRenderer(self->window_, -1, flags);
    // Not fatal: renderer_ stays null, which leads into the software branch below.
    if (!self->renderer_) logError("no accelerated renderer (", SDL_GetError(), "); drawing in software");
  }
  if (!self->renderer_) {
    // Software drawing goes straight to the window's own pixels, not through a GL texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    self->renderer_ = SDL_CreateRenderer(self->window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!self->renderer_) {
    error = std::string("cannot create a renderer: ") + SDL_GetError();
    return nullptr;
  }
  SDL_RendererInfo info;
  // If this fails, the name stays empty and accelerated_ false, and the window is still usable.
  if (SDL_GetRendererInfo(self->renderer_, &info) == 0) {
    self->rendererName_ = info.name ? info.name : "";
    self->accelerated_ = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
  }
  SDL_SetRenderDrawBlendMode(self->renderer_, SDL_BLENDMODE_BLEND);
  // A refusal is logged by setFullscreen and leaves an ordinary window; open still succeeds.
  if (options.fullscreen) self->setFullscreen(true);
  logDebug("window ", width, "x", height, options.fullscreen ? " (full screen)" : "", ", renderer ",
           self->rendererName_);
  return self;
}

SdlWindow::~SdlWindow() {
  // Reverse order of creation: the renderer draws into the window, and both need the video
  // subsystem.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (ttfInit_) TTF_Quit();
  if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Vec2 SdlWindow::windowSize() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

bool SdlWindow::setFullscreen(bool on) {
  // Asking for the current state succeeds without counting a surface change.
  if (on == fullscreen_) return true;
  // Read before the switch, since afterwards the window has the desktop's size.
  const Vec2 before = windowSize();
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    logError("cannot ", on ? "enter" : "leave", " full screen: ", SDL_GetError());
    return false;
  }
  if (on) {
    windowedSize_ = before;
  } else if (windowedSize_.x > 0.0f && windowedSize_.y > 0.0f) {
    // Not every video driver gives the window its size back.
    SDL_SetWindowSize(window_, static_cast<int>(windowedSize_.x), static_cast<int>(windowedSize_.y));
  }
  // Changed only once SDL has agreed, so that a refusal leaves the flag and windowedSize_ as they
  // were.
  fullscreen_ = on;
  noteSurfaceChange();
  logDebug(on ? "full screen" : "windowed");
  return true;
}

Vec2 SdlWindow::windowedSize() const { return fullscreen_ ? windowedSize_ : windowSize(); }

Viewport SdlWindow::viewport() const {
  int w = 0, h = 0;
  // On a high-DPI display this differs from windowSize: 540x960 points at a scale of 2 are
  // 1080x1920 pixels. The window's size serves if the renderer cannot tell.
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) SDL_GetWindowSize(window_, &w, &h);
  return Viewport(w, h);
}

}  // namespace engine
