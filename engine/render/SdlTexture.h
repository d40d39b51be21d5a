#pragma once

#include <memory>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

struct SdlTextureFree {
  void operator()(SDL_Texture* texture) const;
};
// Owns an SDL texture.
using SdlTexturePtr = std::unique_ptr<SDL_Texture, SdlTextureFree>;

// A texture of the surface's pixels, blended by default; null, with SDL's error set, when the
// renderer refuses. The software renderer draws by blitting one surface onto the window's, which
// is a straight copy (or SDL's fast blend) only between surfaces of one channel order, so its
// textures take the window's order: without an alpha channel when `opaque`.
SdlTexturePtr textureFromSurface(SDL_Renderer* renderer, SDL_Surface& surface, bool opaque);

}  // namespace engine
