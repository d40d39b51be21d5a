/*
 * Turns SDL surfaces into textures held by an owning pointer. For the software renderer,
 * textureFromSurface first asks windowOrder for a pixel format matching the window and converts
 * the surface to it; in other cases the surface is uploaded as it is. Conversion is only a
 * speed-up, so its failure falls back to the original surface.
 */
#include "engine/render/SdlTexture.h"

#include <SDL.h>

namespace engine {
namespace {

// The texture format that blits fastest onto the software renderer's window, or
// SDL_PIXELFORMAT_UNKNOWN to keep the surface's own (any other renderer converts on upload).
Uint32 windowOrder(SDL_Renderer* renderer, bool opaque) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE)) {
    return SDL_PIXELFORMAT_UNKNOWN;
  }
  SDL_Window* window = SDL_RenderGetWindow(renderer);
  if (!window) return SDL_PIXELFORMAT_UNKNOWN;
  // Formats with and without alpha that share a channel order are handled together; `opaque` picks
  // the one for the texture. An ARGB8888 window with an opaque picture gives RGB888. Other orders
  // are left alone.
  switch (SDL_GetWindowPixelFormat(window)) {
    case SDL_PIXELFORMAT_RGB888:
    case SDL_PIXELFORMAT_ARGB8888:
      return opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
    case SDL_PIXELFORMAT_BGR888:
    case SDL_PIXELFORMAT_ABGR8888:
      return opaque ? SDL_PIXELFORMAT_BGR888 : SDL_PIXELFORMAT_ABGR8888;
    default:
      return SDL_PIXELFORMAT_UNKNOWN;
  }
}

}  // namespace

// Has to run while the renderer still exists, since SDL_DestroyRenderer frees the textures left on
// it.
void SdlTextureFree::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

SdlTexturePtr textureFromSurface(SDL_Renderer* renderer, SDL_Surface& surface, bool opaque) {
  SdlTexturePtr texture;
  const Uint32 format = windowOrder(renderer, opaque);
  // Skips the copy when the surface already has the wanted format.
  if (format != SDL_PIXELFORMAT_UNKNOWN && format != surface.format->format) {
    if (SDL_Surface* converted = SDL_ConvertSurfaceFormat(&surface, format, 0)) {
      texture.reset(SDL_CreateTextureFromSurface(renderer, converted));
      // The texture has its own copy of the pixels, so the converted surface can go at once. The
      // caller keeps its own surface.
      SDL_FreeSurface(converted);
    }
  }
  // Reached without a conversion, or when converting or uploading the converted copy failed.
  if (!texture) texture.reset(SDL_CreateTextureFromSurface(renderer, &surface));
  if (texture) SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  return texture;
}

}  // namespace engine
