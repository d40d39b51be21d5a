#include "engine/render/SpriteTextures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/ui/SpriteCatalog.h"

namespace engine {
namespace {

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

bool isSvg(const std::filesystem::path& file) {
  std::string ext = file.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext == ".svg";
}

// Texture pixels per natural unit for an SVG drawn `drawn` pixels large.
float wantedScale(Vec2 natural, Vec2 drawn) {
  float scale = std::max(std::fabs(drawn.x) / natural.x, std::fabs(drawn.y) / natural.y);
  if (!(scale > 0.0f)) scale = 1.0f;
  const float longest = std::max(natural.x, natural.y);
  scale = std::min(scale, static_cast<float>(SpriteTextures::kMaxSide) / longest);
  return std::max(scale, 4.0f / std::min(natural.x, natural.y));
}

}  // namespace

const SpriteTextures::Sprite* SpriteTextures::get(SpriteCatalog& catalog, const std::string& name,
                                                  Vec2 drawnPixels) {
  auto [it, fresh] = entries_.try_emplace(name);
  Entry& entry = it->second;
  if (fresh) {
    if (!load(catalog, name, drawnPixels, entry)) entry.missing = true;
  } else if (entry.vector && !entry.missing) {
    if (const auto natural = catalog.naturalSize(name)) {
      if (wantedScale(*natural, drawnPixels) > entry.rasterScale * 1.5f)
        load(catalog, name, drawnPixels, entry);
    }
  }
  return entry.missing ? nullptr : &entry.sprite;
}

bool SpriteTextures::load(SpriteCatalog& catalog, const std::string& name, Vec2 drawnPixels, Entry& entry) {
  const auto file = catalog.locate(name);
  if (!file) {
    logError("sprite '", name, "' not found below ", (catalog.assetsRoot() / "sprites").string(),
             "; drawn as a placeholder");
    return false;
  }
  SurfacePtr surface;
  float rasterScale = 0.0f;
  if (isSvg(*file)) {
    entry.vector = true;
    SDL_RWops* rw = SDL_RWFromFile(file->string().c_str(), "rb");
    if (rw) {
      const auto natural = catalog.naturalSize(name);
      if (natural && natural->x > 0.0f && natural->y > 0.0f) {
        rasterScale = wantedScale(*natural, drawnPixels);
        const int width = std::max(1, static_cast<int>(std::lround(natural->x * rasterScale)));
        surface.reset(IMG_LoadSizedSVG_RW(rw, width, 0));
      } else {
        surface.reset(IMG_LoadSVG_RW(rw));
      }
      SDL_RWclose(rw);
    }
  } else {
    surface.reset(IMG_Load(file->string().c_str()));
  }
  if (!surface) {
    logError("sprite '", name, "' (", file->string(), ") cannot be read: ", IMG_GetError(),
             "; drawn as a placeholder");
    return false;
  }
  SdlTexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (!texture) {
    logError("sprite '", name, "': no texture: ", SDL_GetError());
    return false;
  }
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  entry.sprite = Sprite{texture.get(), surface->w, surface->h};
  entry.texture = std::move(texture);
  entry.rasterScale = rasterScale;
  return true;
}

std::size_t SpriteTextures::loadedCount() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e.second.missing; }));
}

}  // namespace engine
