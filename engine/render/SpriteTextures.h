#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/base/Math.h"
#include "engine/render/SdlTexture.h"

struct SDL_Renderer;

namespace engine {

class SpriteCatalog;

// Sprites as textures, loaded on first use and kept. A PNG is loaded as it is; an SVG is
// rasterised at the size it is drawn (at least its natural size's share of that), and again,
// larger, when it is later drawn much larger, so it stays sharp. An SVG drawn at one pixel size
// frame after frame also gets a picture of exactly that size, which is copied without scaling
// (the software renderer's fast path); such a picture not drawn for a while is dropped. A picture
// without a transparent pixel is marked opaque, so it can be drawn without blending.
class SpriteTextures {
 public:
  static constexpr int kMaxSide = 2048;
  // A size drawn in this many frames in a row gets a picture of its own.
  static constexpr int kSteadyFrames = 3;
  // A picture of one size not drawn for this many frames is dropped.
  static constexpr std::int64_t kKeepFrames = 240;

  struct Sprite {
    SDL_Texture* texture = nullptr;
    int width = 0;  // texture pixels
    int height = 0;
    bool opaque = false;  // every pixel fully covers what lies under it
    // Tells this picture from any other made by this cache, even one at the same address later.
    std::uint64_t key = 0;
  };

  explicit SpriteTextures(SDL_Renderer* renderer) : renderer_(renderer) {}

  // The sprite's texture for drawing about `drawnPixels` large. Null for a sprite without a
  // readable file; the first miss of a name is logged, later ones are silent.
  const Sprite* get(SpriteCatalog& catalog, const std::string& name, Vec2 drawnPixels);
  // The sprite's picture of exactly `width` x `height` pixels, once that size has been asked for
  // in kSteadyFrames frames; null before then, for a PNG and for a sprite get() has not loaded.
  const Sprite* exact(SpriteCatalog& catalog, const std::string& name, int width, int height);

  // A picture file an Image shows at run time: read with engine::PictureFile's checks and decoded
  // once, and again when the file changes. Null for a file that fails them or does not decode;
  // each failing state of a file is logged once.
  const Sprite* picture(const std::filesystem::path& file);

  // Ends a frame: drops the pictures of one size, and the picture files, not drawn lately.
  void endFrame();

  std::size_t loadedCount() const;
  // Pictures of one size made so far and kept.
  std::size_t exactCount() const;
  std::size_t pictureFileCount() const { return pictureFiles_.size(); }
  void clear() {
    entries_.clear();
    pictureFiles_.clear();
  }

 private:
  struct Exact {
    SdlTexturePtr texture;
    Sprite sprite;
    int frames = 0;  // frames in a row in which this size was asked for
    std::int64_t lastUsed = -1;
  };
  struct Entry {
    SdlTexturePtr texture;
    Sprite sprite;
    bool missing = false;
    bool vector = false;
    float rasterScale = 0.0f;  // texture pixels per natural unit of an SVG
    std::map<std::pair<int, int>, Exact> sizes;
  };

  struct PictureFileEntry {
    SdlTexturePtr texture;
    Sprite sprite;
    bool failed = false;
    // What the file was when it was read: its time and size, or missing.
    std::filesystem::file_time_type written{};
    std::uintmax_t bytes = 0;
    bool present = false;
    std::int64_t lastUsed = -1;
  };

  bool load(SpriteCatalog& catalog, const std::string& name, Vec2 drawnPixels, Entry& entry);

  SDL_Renderer* renderer_;
  std::unordered_map<std::string, Entry> entries_;
  std::unordered_map<std::string, PictureFileEntry> pictureFiles_;
  std::int64_t frame_ = 0;
  std::uint64_t nextKey_ = 1;
};

}  // namespace engine
