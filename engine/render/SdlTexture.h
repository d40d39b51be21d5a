#pragma once

#include <memory>

struct SDL_Texture;

namespace engine {

struct SdlTextureFree {
  void operator()(SDL_Texture* texture) const;
};
// Owns an SDL texture.
using SdlTexturePtr = std::unique_ptr<SDL_Texture, SdlTextureFree>;

}  // namespace engine
