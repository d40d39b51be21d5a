#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/render/FontLocator.h"
#include "engine/render/SdlTexture.h"

struct SDL_Renderer;
typedef struct _TTF_Font TTF_Font;

namespace engine {

// Texts as textures: white glyphs on transparent, wrapped and aligned, made once per text, size,
// face and width and kept while they are drawn; colour and alpha are applied when drawing. Fonts
// are opened once per pixel size. Without a font file texts are not drawn (logged once).
class TextTextures {
 public:
  // A text not drawn for this many frames is dropped.
  static constexpr std::int64_t kKeepFrames = 240;

  struct Block {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    // Where a caret after the text goes: the pixels from the block's left edge to the end of its
    // last line (its last glyph's ink, then any spaces after it), and a line's height.
    int lastLineEnd = 0;
    int lineHeight = 0;
    // Tells this block from any other made by this cache, even one at the same address later.
    std::uint64_t key = 0;
  };

  TextTextures(SDL_Renderer* renderer, std::optional<FontFiles> fonts);
  ~TextTextures();
  TextTextures(const TextTextures&) = delete;
  TextTextures& operator=(const TextTextures&) = delete;

  bool hasFont() const { return fonts_.has_value(); }

  // The text drawn `pixelSize` high, wrapped at `wrapWidth` pixels (0: only at line breaks), lines
  // aligned left (-1), centred (0) or right (1). Null for an empty text or when no font can be used.
  const Block* get(const std::string& text, int pixelSize, bool bold, int wrapWidth, int align);

  // Ends a frame: drops the texts not drawn lately.
  void endFrame();
  std::size_t cachedCount() const { return entries_.size(); }

 private:
  struct Entry {
    SdlTexturePtr texture;
    Block block;
    std::int64_t lastUsed = 0;
  };
  struct FontClose {
    void operator()(TTF_Font* font) const;
  };
  using FontPtr = std::unique_ptr<TTF_Font, FontClose>;

  TTF_Font* font(int pixelSize, bool bold);

  SDL_Renderer* renderer_;
  std::optional<FontFiles> fonts_;
  std::map<std::pair<int, bool>, FontPtr> openFonts_;
  std::unordered_map<std::string, Entry> entries_;
  std::int64_t frame_ = 0;
  std::uint64_t nextKey_ = 1;
  bool reportedFailure_ = false;
};

}  // namespace engine
