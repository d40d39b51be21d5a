#pragma once

#include <string>
#include <unordered_map>

#include "engine/base/Math.h"
#include "engine/render/SdlTexture.h"

struct SDL_Renderer;

namespace engine {

class SpriteCatalog;

// Sprites as textures, loaded on first use and kept. A PNG is loaded as it is; an SVG is
// rasterised at the size it is drawn (at least its natural size's share of that), and again,
// larger, when it is later drawn much larger, so it stays sharp.
class SpriteTextures {
 public:
  static constexpr int kMaxSide = 2048;

  struct Sprite {
    SDL_Texture* texture = nullptr;
    int width = 0;  // texture pixels
    int height = 0;
  };

  explicit SpriteTextures(SDL_Renderer* renderer) : renderer_(renderer) {}

  // The sprite's texture for drawing about `drawnPixels` large. Null for a sprite without a
  // readable file; the first miss of a name is logged, later ones are silent.
  const Sprite* get(SpriteCatalog& catalog, const std::string& name, Vec2 drawnPixels);

  std::size_t loadedCount() const;
  void clear() { entries_.clear(); }

 private:
  struct Entry {
    SdlTexturePtr texture;
    Sprite sprite;
    bool missing = false;
    bool vector = false;
    float rasterScale = 0.0f;  // texture pixels per natural unit of an SVG
  };

  bool load(SpriteCatalog& catalog, const std::string& name, Vec2 drawnPixels, Entry& entry);

  SDL_Renderer* renderer_;
  std::unordered_map<std::string, Entry> entries_;
};

}  // namespace engine
