#include "engine/render/SdlTexture.h"

#include <SDL.h>

namespace engine {

void SdlTextureFree::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

}  // namespace engine
