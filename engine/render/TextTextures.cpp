/*
 * Turns strings into cached textures and works out where a caret goes after them. A lookup builds
 * a key from everything that shapes the picture; on a miss it opens or reuses a font, renders a
 * white surface, makes a texture of it and stores that stamped with the current frame. A returned
 * block stays valid until endFrame() drops its entry, since adding other entries does not move it.
 */
#include "engine/render/TextTextures.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>

#include "engine/base/Log.h"

namespace engine {
namespace {

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

// The end of the block's last line: the rightmost ink in its bottom `lineSkip` rows, or, with no
// ink there (a closing line break, blanks only), where the line starts for the alignment.
int lastLineEnd(SDL_Surface& surface, int lineSkip, int align) {
  const SDL_PixelFormat& format = *surface.format;
  int end = -1;
  // Alpha can be read as below only from four-byte pixels with an alpha mask; otherwise, or when
  // the lock fails, the alignment decides.
  if (format.BytesPerPixel == 4 && format.Amask != 0 && SDL_LockSurface(&surface) == 0) {
    for (int y = std::max(0, surface.h - lineSkip); y < surface.h; ++y) {
      const auto* row =
          static_cast<const Uint8*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
      for (int x = surface.w - 1; x > end; --x) {
        Uint32 pixel;
        std::memcpy(&pixel, row + 4 * x, 4);
        if ((pixel & format.Amask) != 0) {
          end = x;
          break;
        }
      }
    }
    SDL_UnlockSurface(&surface);
  }
  // Ink in column 41 gives 42, the first free column; without ink a block 200 wide gives 0, 100 or
  // 200 for left, centre and right.
  if (end >= 0) return end + 1;
  return align < 0 ? 0 : (align > 0 ? surface.w : surface.w / 2);
}

constexpr int kMinPixels = 4;
constexpr int kMaxPixels = 512;
// Past this many cached texts the oldest-used half goes at the end of the frame.
constexpr std::size_t kMaxEntries = 2000;

}  // namespace

void TextTextures::FontClose::operator()(TTF_Font* font) const { TTF_CloseFont(font); }

TextTextures::TextTextures(SDL_Renderer* renderer, std::optional<FontFiles> fonts)
    : renderer_(renderer), fonts_(std::move(fonts)) {
  if (!fonts_) logError("no font found (assets/fonts/ or DejaVu Sans); texts are not drawn");
}

TextTextures::~TextTextures() = default;

TTF_Font* TextTextures::font(int pixelSize, bool bold) {
  if (!fonts_) return nullptr;
  const bool boldFile = bold && !fonts_->bold.empty();
  // The key keeps the requested weight even when the regular file stands in for a bold one,
  // because the bold style is set on the font object and would otherwise show in regular text too.
  auto key = std::make_pair(pixelSize, bold);
  auto it = openFonts_.find(key);
  if (it != openFonts_.end()) return it->second.get();
  const auto& file = boldFile ? fonts_->bold : fonts_->regular;
  FontPtr opened(TTF_OpenFont(file.string().c_str(), pixelSize));
  if (!opened) {
    if (!reportedFailure_) logError("cannot open font ", file.string(), ": ", TTF_GetError());
    reportedFailure_ = true;
    return nullptr;
  }
  if (bold && !boldFile) TTF_SetFontStyle(opened.get(), TTF_STYLE_BOLD);
  TTF_Font* raw = opened.get();
  openFonts_.emplace(key, std::move(opened));
  return raw;
}

const TextTextures::Block* TextTextures::get(const std::string& text, int pixelSize, bool bold, int wrapWidth,
                                             int align) {
  if (text.empty() || !fonts_) return nullptr;
  pixelSize = std::clamp(pixelSize, kMinPixels, kMaxPixels);
  wrapWidth = std::max(wrapWidth, 0);
  // The text comes last, so colons inside it cannot blur the fields; after the clamps above, sizes
  // 600 and 512 share one entry, such as `512r0:0:Hi`.
  std::string key = std::to_string(pixelSize) + (bold ? "b" : "r") + std::to_string(wrapWidth) + ":" +
                    std::to_string(align) + ":" + text;
  if (auto it = entries_.find(key); it != entries_.end()) {
    it->second.lastUsed = frame_;
    return &it->second.block;
  }
  TTF_Font* face = font(pixelSize, bold);
  if (!face) return nullptr;
  // The alignment is state of the font, which texts of this size and weight share, so it is set
  // before each render.
  TTF_SetFontWrappedAlign(face, align < 0 ? TTF_WRAPPED_ALIGN_LEFT
                                          : (align > 0 ? TTF_WRAPPED_ALIGN_RIGHT : TTF_WRAPPED_ALIGN_CENTER));
  const SDL_Color white{255, 255, 255, 255};
  SurfacePtr surface(
      TTF_RenderUTF8_Blended_Wrapped(face, text.c_str(), white, static_cast<Uint32>(wrapWidth)));
  if (!surface) {
    // A text of blanks only has nothing to draw; anything else is worth one line.
    if (text.find_first_not_of(" \t\n") != std::string::npos && !reportedFailure_) {
      logError("cannot draw text \"", text.substr(0, 40), "\": ", TTF_GetError());
      reportedFailure_ = true;
    }
    return nullptr;
  }
  SdlTexturePtr texture = textureFromSurface(renderer_, *surface, /*opaque=*/false);
  if (!texture) return nullptr;
  Entry entry;
  entry.block =
      Block{texture.get(), surface->w, surface->h, 0, std::max(1, TTF_FontHeight(face)), nextKey_++};
  entry.block.lastLineEnd = lastLineEnd(*surface, std::max(1, TTF_FontLineSkip(face)), align);
  // Spaces typed after the last word move the caret on.
  const std::size_t lastBreak = text.find_last_of('\n');
  const std::size_t lineStart = lastBreak == std::string::npos ? 0 : lastBreak + 1;
  const std::size_t lastInk = text.find_last_not_of(' ');
  // For `ab` and two spaces the last ink is at 1, so 4 - 2 = 2 blanks; with a line break before
  // the spaces, the break at 2 counts as ink and 5 - 3 = 2.
  const std::size_t blanks =
      text.size() - std::max(lineStart, lastInk == std::string::npos ? 0 : lastInk + 1);
  int space = 0;
  if (blanks > 0 && TTF_SizeUTF8(face, " ", &space, nullptr) == 0) {
    // A line ending at 42 with two spaces of 5 pixels gives 52, but no more than the block's
    // width.
    entry.block.lastLineEnd =
        std::min(surface->w, entry.block.lastLineEnd + space * static_cast<int>(blanks));
  }
  entry.texture = std::move(texture);
  entry.lastUsed = frame_;
  auto [it, inserted] = entries_.emplace(std::move(key), std::move(entry));
  return &it->second.block;
}

void TextTextures::endFrame() {
  // A text last used in frame 10 survives the end of frame 250 and goes at that of frame 251.
  std::erase_if(entries_, [this](const auto& e) { return frame_ - e.second.lastUsed > kKeepFrames; });
  if (entries_.size() > kMaxEntries) {
    std::vector<std::int64_t> uses;
    uses.reserve(entries_.size());
    for (const auto& e : entries_) uses.push_back(e.second.lastUsed);
    std::nth_element(uses.begin(), uses.begin() + static_cast<std::ptrdiff_t>(uses.size() / 2), uses.end());
    const std::int64_t median = uses[uses.size() / 2];
    // Strictly older than the median, so a text used in this frame stays, even if the cache then
    // remains over the limit.
    std::erase_if(entries_, [median](const auto& e) { return e.second.lastUsed < median; });
  }
  ++frame_;
}

}  // namespace engine
