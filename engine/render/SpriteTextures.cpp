/*
 * Loads pictures into textures and keeps them for reuse. get supplies a base picture for each
 * sprite name and redraws an SVG when it is needed much larger. exact adds SVG pictures of one
 * precise pixel size, once that size has been steady for some frames, and relies on get having
 * loaded the sprite. picture caches single PNG files and notices when they change on disk.
 * endFrame has to close each frame, because frame_ drives both the counting and the clearing out.
 */
#include "engine/render/SpriteTextures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include "engine/base/Log.h"
#include "engine/ui/PictureFile.h"
#include "engine/ui/SpriteCatalog.h"

namespace engine {
namespace {

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

bool isSvg(const std::filesystem::path& file) {
  // Lower case first, so ".SVG" matches too. The lambda takes unsigned char because std::tolower
  // is undefined for negative values.
  std::string ext = file.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext == ".svg";
}

// Texture pixels per natural unit for an SVG drawn `drawn` pixels large.
float wantedScale(Vec2 natural, Vec2 drawn) {
  // The side that needs more detail decides: 100x50 natural units drawn at 200x200 give max(2, 4)
  // = 4. A drawn size of zero falls back to 1.
  float scale = std::max(std::fabs(drawn.x) / natural.x, std::fabs(drawn.y) / natural.y);
  if (!(scale > 0.0f)) scale = 1.0f;
  const float longest = std::max(natural.x, natural.y);
  scale = std::min(scale, static_cast<float>(SpriteTextures::kMaxSide) / longest);
  // Keeps the shorter side at 4 pixels or more. Coming last, it wins over the kMaxSide cap for
  // very thin pictures.
  return std::max(scale, 4.0f / std::min(natural.x, natural.y));
}

// An SVG rasterised `width` pixels wide and `height` high (0: as the width's share of its shape).
SurfacePtr rasteriseSvg(const std::filesystem::path& file, int width, int height) {
  SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
  if (!rw) return nullptr;
  SurfacePtr surface(width > 0 ? IMG_LoadSizedSVG_RW(rw, width, height) : IMG_LoadSVG_RW(rw));
  // The loader leaves the stream open, so it is closed here whether or not a surface came back.
  SDL_RWclose(rw);
  return surface;
}

// Whether every pixel of the picture is fully opaque.
bool opaque(SDL_Surface& surface) {
  const SDL_PixelFormat& format = *surface.format;
  if (format.Amask == 0) return true;
  // False is the cautious answer for layouts the loop does not read, and for a failed lock: the
  // picture merely keeps its alpha channel.
  if (format.BytesPerPixel != 4) return false;
  if (SDL_LockSurface(&surface) != 0) return false;
  bool all = true;
  for (int y = 0; y < surface.h && all; ++y) {
    // Rows are stepped by pitch, which may be larger than the width in bytes.
    const auto* row =
        static_cast<const Uint8*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
    for (int x = 0; x < surface.w; ++x) {
      Uint32 pixel;
      // Copying the bytes avoids a misaligned read.
      std::memcpy(&pixel, row + 4 * x, 4);
      if ((pixel & format.Amask) != format.Amask) {
        all = false;
        break;
      }
    }
  }
  SDL_UnlockSurface(&surface);
  return all;
}

}  // namespace

const SpriteTextures::Sprite* SpriteTextures::get(SpriteCatalog& catalog, const std::string& name,
                                                  Vec2 drawnPixels) {
  auto [it, fresh] = entries_.try_emplace(name);
  Entry& entry = it->second;
  if (fresh) {
    // A failed first load is remembered, so the name is neither tried nor logged again and get
    // returns null for it from then on.
    if (!load(catalog, name, drawnPixels, entry)) entry.missing = true;
  } else if (entry.vector && !entry.missing) {
    if (const auto natural = catalog.naturalSize(name)) {
      // Redrawn only when clearly too small: a picture made at scale 2 serves up to 3. The margin
      // stops a growing sprite from being rasterised every frame, and a smaller drawing keeps the
      // larger picture. If the redraw fails, the old one stays.
      if (wantedScale(*natural, drawnPixels) > entry.rasterScale * 1.5f)
        load(catalog, name, drawnPixels, entry);
    }
  }
  return entry.missing ? nullptr : &entry.sprite;
}

const SpriteTextures::Sprite* SpriteTextures::exact(SpriteCatalog& catalog, const std::string& name,
                                                    int width, int height) {
  auto it = entries_.find(name);
  // Null means there is nothing exact to offer, as for a sprite not yet loaded by get or one that
  // is not an SVG.
  if (it == entries_.end() || it->second.missing || !it->second.vector) return nullptr;
  if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) return nullptr;
  Entry& entry = it->second;
  // The base picture already has this size.
  if (entry.sprite.width == width && entry.sprite.height == height) return &entry.sprite;
  Exact& size = entry.sizes[{width, height}];
  // Several calls in one frame count once. Use in frames 10, 11 and 12 counts 1, 2, 3; a gap
  // before frame 14 starts again at 1. A negative count marks a failure and is left alone.
  if (size.lastUsed != frame_) {
    // Counted in a row: a size that a tween passes through now and then is not worth a picture.
    if (size.frames >= 0) size.frames = size.lastUsed == frame_ - 1 ? size.frames + 1 : 1;
    size.lastUsed = frame_;
  }
  if (size.texture) return &size.sprite;
  if (size.frames < kSteadyFrames) return nullptr;
  const auto file = catalog.locate(name);
  SurfacePtr surface = file ? rasteriseSvg(*file, width, height) : nullptr;
  if (!surface || surface->w != width || surface->h != height) {
    // Not to be tried every frame: the scaled base picture serves this size.
    size.frames = -1'000'000;
    return nullptr;
  }
  const bool whole = opaque(*surface);
  SdlTexturePtr texture = textureFromSurface(renderer_, *surface, whole);
  if (!texture) {
    size.frames = -1'000'000;
    return nullptr;
  }
  // Takes the raw pointer before the move below empties `texture`. The new key tells this picture
  // from all earlier ones.
  size.sprite = Sprite{texture.get(), width, height, whole, nextKey_++};
  size.texture = std::move(texture);
  return &size.sprite;
}

const SpriteTextures::Sprite* SpriteTextures::picture(const std::filesystem::path& file) {
  // Makes the entry on first use; its time, size and presence are compared on each call, so an
  // edited file is reloaded and a failed one is retried only after it changes.
  PictureFileEntry& entry = pictureFiles_[file.string()];
  entry.lastUsed = frame_;
  std::error_code ec;
  const auto written = std::filesystem::last_write_time(file, ec);
  const bool present = !ec;
  const auto bytes = present ? std::filesystem::file_size(file, ec) : 0;
  const bool known = entry.texture || entry.failed;
  if (known && entry.present == present && entry.written == written && entry.bytes == bytes) {
    return entry.failed ? nullptr : &entry.sprite;
  }
  // Drops the old texture too, so a picture returned earlier for this file must not be used after
  // a reload.
  entry = PictureFileEntry{};
  entry.lastUsed = frame_;
  entry.present = present;
  entry.written = written;
  entry.bytes = bytes;
  // Assumed until the end, so that each early return below leaves a remembered failure and the
  // message is not logged again for the unchanged file.
  entry.failed = true;

  std::string error;
  const auto data = PictureFile::read(file, error);
  if (!data) {
    logError("picture ", file.string(), " is not shown: ", error);
    return nullptr;
  }
  const auto size = PictureFile::check(*data, error);
  // The stream reads straight from `data` without copying it, so `data` has to live until decoding
  // is done. The 1 in the next call makes the loader close the stream.
  SDL_RWops* rw = SDL_RWFromConstMem(data->data(), static_cast<int>(data->size()));
  SurfacePtr surface(rw ? IMG_LoadTyped_RW(rw, 1, "PNG") : nullptr);
  if (!surface || surface->w != static_cast<int>(size->width) ||
      surface->h != static_cast<int>(size->height)) {
    logError("picture ", file.string(), " is not shown: it does not decode (",
             surface ? "wrong size" : IMG_GetError(), ")");
    return nullptr;
  }
  const bool whole = opaque(*surface);
  SdlTexturePtr texture = textureFromSurface(renderer_, *surface, whole);
  if (!texture) {
    logError("picture ", file.string(), " is not shown: no texture: ", SDL_GetError());
    return nullptr;
  }
  entry.sprite = Sprite{texture.get(), surface->w, surface->h, whole, nextKey_++};
  entry.texture = std::move(texture);
  entry.failed = false;
  return &entry.sprite;
}

void SpriteTextures::endFrame() {
  for (auto& [name, entry] : entries_) {
    // Frees exact sizes not asked for during more than kKeepFrames frames, together with their
    // counts and failure marks. The base pictures in entries_ stay.
    std::erase_if(entry.sizes, [this](const auto& s) { return frame_ - s.second.lastUsed > kKeepFrames; });
  }
  std::erase_if(pictureFiles_, [this](const auto& p) { return frame_ - p.second.lastUsed > kKeepFrames; });
  // Last, so that the ages above are measured against the frame just drawn.
  ++frame_;
}

// Replaces the picture only after every step has succeeded, which lets get call it again on a
// loaded entry without risking the picture it has.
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
    const auto natural = catalog.naturalSize(name);
    if (natural && natural->x > 0.0f && natural->y > 0.0f) {
      rasterScale = wantedScale(*natural, drawnPixels);
      // Only the width is given, and the height follows from the shape: 33.4 units at scale 2
      // become 67 pixels wide. At least 1, because 0 would mean the natural size.
      surface = rasteriseSvg(*file, std::max(1, static_cast<int>(std::lround(natural->x * rasterScale))), 0);
    } else {
      // Without a usable natural size the SVG is drawn at its own size, and rasterScale stays 0.
      surface = rasteriseSvg(*file, 0, 0);
    }
  } else {
    surface.reset(IMG_Load(file->string().c_str()));
  }
  if (!surface) {
    logError("sprite '", name, "' (", file->string(), ") cannot be read: ", IMG_GetError(),
             "; drawn as a placeholder");
    return false;
  }
  const bool whole = opaque(*surface);
  SdlTexturePtr texture = textureFromSurface(renderer_, *surface, whole);
  if (!texture) {
    logError("sprite '", name, "': no texture: ", SDL_GetError());
    return false;
  }
  // A redraw gets a new key as well, so the key changes whenever the pixels do.
  entry.sprite = Sprite{texture.get(), surface->w, surface->h, whole, nextKey_++};
  entry.texture = std::move(texture);
  entry.rasterScale = rasterScale;
  return true;
}

// Names remembered as missing are in entries_ too and are left out.
std::size_t SpriteTextures::loadedCount() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e.second.missing; }));
}

std::size_t SpriteTextures::exactCount() const {
  std::size_t n = 0;
  for (const auto& [name, entry] : entries_) {
    // A size still being counted, or marked as failed, has an entry but no texture.
    for (const auto& [size, exact] : entry.sizes) n += exact.texture ? 1 : 0;
  }
  return n;
}

}  // namespace engine
