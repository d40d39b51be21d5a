/*
 * Answers layout questions by rasterising texts and sprites into memory with SDL_ttf and SDL_image
 * and then looking at the result. Texts are drawn anew for each measurement with fonts cached by
 * size and weight. Sprites are read once by name, and both their colour and their visible bounds
 * come from that one raster. An answer that cannot be given is nullopt, never a guess.
 */
#include "engine/render/RenderedLayoutProbe.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/FontLocator.h"
#include "engine/ui/SpriteCatalog.h"

namespace engine {
namespace {

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;
struct FontClose {
  void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
using FontPtr = std::unique_ptr<TTF_Font, FontClose>;

// Sprites are read this large at most on their longer side, and at least on their shorter.
constexpr float kLongestSide = 1024.0f;
constexpr float kShortestSide = 32.0f;
// A pixel this opaque (of 255) shows something.
constexpr int kVisibleAlpha = 26;

bool isSvg(const std::filesystem::path& file) {
  std::string ext = file.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext == ".svg";
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::size_t codepoints(const std::string& s) {
  // Skips UTF-8 continuation bytes, whose top bits are 10: "é" is the two bytes C3 A9 and counts
  // as one.
  return static_cast<std::size_t>(std::count_if(
      s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

struct Raster {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
  // Stays empty when no pixel reaches kVisibleAlpha.
  std::optional<testing::LayoutProbe::UnitRect> bounds;
};

}  // namespace

struct RenderedLayoutProbe::Impl {
  // Not owned: the catalogue must outlive the probe, as sprites are looked up in it on demand.
  SpriteCatalog* catalog = nullptr;
  std::optional<FontFiles> fonts;
  bool ttf = false;
  std::map<std::pair<int, bool>, FontPtr> openFonts;
  // An empty value records a sprite that could not be read, so it is neither tried nor logged
  // again. Growing the map does not move its elements, so pointers from raster() stay valid.
  std::unordered_map<std::string, std::optional<Raster>> rasters;

  TTF_Font* font(int pixelSize, bool bold) {
    if (!fonts || !ttf) return nullptr;
    const auto key = std::make_pair(pixelSize, bold);
    if (auto it = openFonts.find(key); it != openFonts.end()) return it->second.get();
    // The renderer's choice: the bold file when there is one, else the regular face emboldened.
    const bool boldFile = bold && !fonts->bold.empty();
    const auto& file = boldFile ? fonts->bold : fonts->regular;
    FontPtr opened(TTF_OpenFont(file.string().c_str(), pixelSize));
    if (!opened) {
      logError("layout probe: cannot open font ", file.string(), ": ", TTF_GetError());
      return nullptr;
    }
    // The style sticks to the opened font. That is why bold is part of the key even when both
    // weights come from the same file: a shared font would turn regular text bold.
    if (bold && !boldFile) TTF_SetFontStyle(opened.get(), TTF_STYLE_BOLD);
    return openFonts.emplace(key, std::move(opened)).first->second.get();
  }

  const Raster* raster(const std::string& name) {
    auto [it, fresh] = rasters.try_emplace(name);
    if (fresh) it->second = read(name);
    return it->second ? &*it->second : nullptr;
  }

  std::optional<Raster> read(const std::string& name) {
    const auto file = catalog->locate(name);
    if (!file) return std::nullopt;
    SurfacePtr surface;
    if (isSvg(*file)) {
      SDL_RWops* rw = SDL_RWFromFile(file->string().c_str(), "rb");
      if (!rw) return std::nullopt;
      const auto natural = catalog->naturalSize(name);
      if (natural && natural->x > 0.0f && natural->y > 0.0f) {
        // Shrinks a large drawing but does not enlarge one for the upper limit: 4096 x 2048 gets
        // scale 0.25 and is read at 1024 x 512. The lower limit comes second and wins: 2000 x 16
        // gets scale 2 and is read 4000 wide, so that thin shapes keep enough pixels.
        float scale = std::min(1.0f, kLongestSide / std::max(natural->x, natural->y));
        scale = std::max(scale, kShortestSide / std::min(natural->x, natural->y));
        // A height of 0 makes SDL_image derive it from the width and keep the proportions.
        surface.reset(
            IMG_LoadSizedSVG_RW(rw, std::max(1, static_cast<int>(std::lround(natural->x * scale))), 0));
      } else {
        surface.reset(IMG_LoadSVG_RW(rw));
      }
      // The SVG loaders leave the stream open, so it is closed here whether or not loading worked.
      SDL_RWclose(rw);
    } else {
      surface.reset(IMG_Load(file->string().c_str()));
    }
    if (!surface) {
      logError("layout probe: sprite '", name, "' cannot be read: ", IMG_GetError());
      return std::nullopt;
    }
    SurfacePtr converted(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!converted || converted->w <= 0 || converted->h <= 0) return std::nullopt;
    Raster r;
    r.width = converted->w;
    r.height = converted->h;
    r.rgba.resize(static_cast<std::size_t>(r.width) * static_cast<std::size_t>(r.height) * 4);
    const auto* source = static_cast<const std::uint8_t*>(converted->pixels);
    // The box starts inside out, so the first visible pixel sets all four sides; right still being
    // -1 afterwards means there was none.
    int left = r.width, right = -1, top = r.height, bottom = -1;
    for (int y = 0; y < r.height; ++y) {
      std::uint8_t* row = r.rgba.data() + static_cast<std::size_t>(y) * r.width * 4;
      std::copy_n(source + static_cast<std::ptrdiff_t>(y) * converted->pitch, r.width * 4, row);
      for (int x = 0; x < r.width; ++x) {
        if (row[x * 4 + 3] < kVisibleAlpha) continue;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
    if (right >= 0) {
      const float w = static_cast<float>(r.width), h = static_cast<float>(r.height);
      // Pixel rows run downwards and v runs upwards, so bottom and top are flipped, and the + 1
      // takes in the far edge of the last pixel. In a 10 x 10 sprite visible at x 2..4 and y 1..3
      // the bounds are 0.2, 0.6, 0.5, 0.9.
      r.bounds = testing::LayoutProbe::UnitRect{
          static_cast<float>(left) / w, 1.0f - static_cast<float>(bottom + 1) / h,
          static_cast<float>(right + 1) / w, 1.0f - static_cast<float>(top) / h};
    }
    return r;
  }
};

// A missing font or a failed SDL_ttf start is logged but does not stop the probe: sprites can
// still be queried, while measuring a text that is not empty gives nullopt.
RenderedLayoutProbe::RenderedLayoutProbe(const std::filesystem::path& assetsRoot, SpriteCatalog& catalog)
    : impl_(std::make_unique<Impl>()) {
  impl_->catalog = &catalog;
  impl_->fonts = FontLocator::find(assetsRoot);
  if (!impl_->fonts) logError("layout probe: no font found; texts cannot be measured");
  impl_->ttf = TTF_Init() == 0;
  if (!impl_->ttf) logError("layout probe: SDL_ttf does not start: ", TTF_GetError());
}

RenderedLayoutProbe::~RenderedLayoutProbe() {
  // Copied out because impl_ is gone by the time it is needed. TTF_Quit must match a TTF_Init that
  // succeeded, since SDL_ttf counts its users.
  const bool ttf = impl_->ttf;
  impl_.reset();  // the fonts close before the library does
  if (ttf) TTF_Quit();
}

bool RenderedLayoutProbe::hasFont() const { return impl_->fonts.has_value() && impl_->ttf; }

std::optional<testing::LayoutProbe::TextBlock> RenderedLayoutProbe::measureText(const std::string& text,
                                                                                int pixelSize, bool bold,
                                                                                int wrapWidth) {
  // An empty text has an answer even without a font.
  if (text.empty()) return TextBlock{};
  // The same clamps, face and call as TextTextures, so the block is the one the player sees.
  pixelSize = std::clamp(pixelSize, 4, 512);
  // A negative width would become a huge one in the cast to Uint32; 0 makes SDL_ttf break at
  // newlines only.
  wrapWidth = std::max(wrapWidth, 0);
  TTF_Font* face = impl_->font(pixelSize, bold);
  if (!face) return std::nullopt;
  const SDL_Color white{255, 255, 255, 255};
  SurfacePtr surface(
      TTF_RenderUTF8_Blended_Wrapped(face, text.c_str(), white, static_cast<Uint32>(wrapWidth)));
  if (!surface) return std::nullopt;
  TextBlock block;
  block.width = surface->w;
  block.height = surface->h;
  const int skip = std::max(1, TTF_FontLineSkip(face));
  // Rounds to the nearest whole line, as the surface's height need not be an exact multiple of the
  // skip: height 58 with a skip of 20 gives (58 + 10) / 20 = 3.
  block.lines = std::max(1, (surface->h + skip / 2) / skip);
  // SDL_ttf breaks a line at the last blank that fits and inside a word only when the word alone
  // is wider than the line: so a word that does not fit the width is a word broken in two.
  if (wrapWidth > 0) {
    std::size_t i = 0;
    while (i < text.size() && !block.splitsWord) {
      while (i < text.size() && isBlank(text[i])) ++i;
      std::size_t end = i;
      while (end < text.size() && !isBlank(text[end])) ++end;
      if (end > i) {
        const std::string word = text.substr(i, end - i);
        int extent = 0, count = 0;
        // count is the number of characters that fit in wrapWidth, so it is compared with code
        // points and not with bytes; otherwise a word with accents would seem cut. If measuring
        // fails, the word counts as whole.
        if (TTF_MeasureUTF8(face, word.c_str(), wrapWidth, &extent, &count) == 0 &&
            static_cast<std::size_t>(count) < codepoints(word))
          block.splitsWord = true;
      }
      i = end;
    }
  }
  return block;
}

// Averages the area's colour weighted by alpha, so transparent pixels do not tint it, and returns
// the mean opacity as alpha. One opaque red pixel beside a clear one gives pure red with alpha
// 0.5.
std::optional<Color> RenderedLayoutProbe::spriteColour(const std::string& sprite, UnitRect area) {
  const Raster* r = impl_->raster(sprite);
  if (!r) return std::nullopt;
  const auto column = [&](float u) {
    return std::clamp(static_cast<int>(std::floor(u * r->width)), 0, r->width);
  };
  const auto row = [&](float v) {
    return std::clamp(static_cast<int>(std::floor((1.0f - v) * r->height)), 0, r->height);
  };
  // v points up, so the area's upper edge y1 gives the first row and y0 the end row. The ends are
  // exclusive and may equal the width or height.
  int x0 = column(area.x0), x1 = column(area.x1), y0 = row(area.y1), y1 = row(area.y0);
  // An area thinner than a pixel reads the pixel it lies on.
  if (x1 <= x0) {
    // Stepping back from x1 keeps the column inside the sprite even at the right edge: with width
    // 8 and both edges at 1.0, x0 starts as 8 and the column read is 7.
    x1 = std::min(r->width, x0 + 1);
    x0 = x1 - 1;
  }
  if (y1 <= y0) {
    y1 = std::min(r->height, y0 + 1);
    y0 = y1 - 1;
  }
  double red = 0, green = 0, blue = 0, cover = 0;
  for (int y = y0; y < y1; ++y) {
    const std::uint8_t* p = r->rgba.data() + (static_cast<std::size_t>(y) * r->width + x0) * 4;
    for (int x = x0; x < x1; ++x, p += 4) {
      const double a = p[3] / 255.0;
      red += p[0] / 255.0 * a;
      green += p[1] / 255.0 * a;
      blue += p[2] / 255.0 * a;
      cover += a;
    }
  }
  const double pixels = static_cast<double>(x1 - x0) * static_cast<double>(y1 - y0);
  // With nothing visible there is no colour to average, and dividing by cover would be a division
  // by zero.
  if (cover <= 0.0) return Color{0.0f, 0.0f, 0.0f, 0.0f};
  return Color{static_cast<float>(red / cover), static_cast<float>(green / cover),
               static_cast<float>(blue / cover), static_cast<float>(cover / pixels)};
}

// The result is nullopt both for a sprite that cannot be read and for one with nothing visible.
std::optional<testing::LayoutProbe::UnitRect> RenderedLayoutProbe::spriteBounds(const std::string& sprite) {
  const Raster* r = impl_->raster(sprite);
  if (!r) return std::nullopt;
  return r->bounds;
}

}  // namespace engine
