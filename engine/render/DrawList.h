#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine {

// One frame's drawing as SDL calls not yet made: fills, texture copies, triangles and lines, in
// order, each with the pixels it may touch. Played whole, or only inside some rectangles: the
// software renderer keeps last frame's pixels and redraws only where this frame's list differs
// from last frame's (see DamageRegion).
class DrawList {
 public:
  // Where a texture came from and which one it is: pointers are reused once a texture is freed,
  // so lists of two frames compare textures by this.
  using TextureKey = std::uint64_t;

  struct Command {
    enum class Kind : std::uint8_t { Fill, Copy, CopyEx, Geometry, Lines };
    Kind kind = Kind::Fill;
    // Fills are clipped to the output, everything else to the design area.
    bool scene = true;
    // Draws the same pixels inside any clip rectangle it is cut by: an unscaled copy or a fill.
    // Anything else is either drawn whole or not at all (a scaled copy cut by a clip rectangle
    // samples its picture elsewhere, and a small picture may not be drawn at all).
    bool clipSafe = true;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_Texture* texture = nullptr;
    TextureKey textureKey = 0;
    bool wholePixels = false;  // to `rect` rather than `frect`
    SDL_Rect rect{};
    SDL_FRect frect{};
    double angle = 0.0;
    SDL_FPoint centre{};
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    std::uint32_t first = 0;  // vertices of Geometry, points of Lines
    std::uint32_t count = 0;
    // A mask's cut, in output pixels, besides the design area's.
    bool masked = false;
    SDL_Rect mask{};
    SDL_Rect bounds{};  // every pixel the command may touch, within its mask, before other clipping
    std::uint64_t hash = 0;
  };

  // Starts a frame drawn into `output` pixels, scene commands clipped to `area`.
  void begin(const SDL_Rect& output, const SDL_Rect& area);

  // Cuts the scene commands added from now on to `mask` (output pixels) too; null: no mask.
  void setMask(const SDL_Rect* mask);
  const SDL_Rect* mask() const { return masked_ ? &mask_ : nullptr; }

  // An opaque fill.
  void fill(const SDL_Rect& rect, Uint8 r, Uint8 g, Uint8 b);
  // A fill in the scene, blended unless opaque.
  void fill(const SDL_FRect& rect, SDL_Color colour);
  // `textureWidth` x `textureHeight` are the texture's pixels.
  void copy(SDL_Texture* texture, TextureKey key, int textureWidth, int textureHeight, const SDL_Rect& dst,
            SDL_Color tint, SDL_BlendMode blend);
  void copy(SDL_Texture* texture, TextureKey key, int textureWidth, int textureHeight, const SDL_FRect& dst,
            SDL_Color tint, SDL_BlendMode blend);
  void copyEx(SDL_Texture* texture, TextureKey key, const SDL_FRect& dst, double angle, SDL_FPoint centre,
              SDL_RendererFlip flip, SDL_Color tint, SDL_BlendMode blend);
  // Triangles with their own colours; the texture (or none) is drawn unmodulated and blended.
  void geometry(SDL_Texture* texture, TextureKey key, const SDL_Vertex* vertices, int count);
  // A polyline in one colour, blended.
  void lines(const SDL_FPoint* points, int count, SDL_Color colour);

  const std::vector<Command>& commands() const { return commands_; }
  const SDL_Rect& output() const { return output_; }
  const SDL_Rect& area() const { return area_; }
  bool empty() const { return commands_.empty(); }

  // Whether two commands draw the same pixels (of this list and of `other`).
  bool same(const Command& mine, const DrawList& other, const Command& theirs) const;

  // Plays the whole list.
  void play(SDL_Renderer* renderer) const;
  // Plays what touches `clip`, cut to it: the pixels there come out as a whole play's.
  void play(SDL_Renderer* renderer, const SDL_Rect& clip) const;

 private:
  Command& push(Command::Kind kind, SDL_Texture* texture, TextureKey key, SDL_Color tint,
                SDL_BlendMode blend);
  void finish(Command& command);
  // Whether the command leaves nothing under it showing inside `clip`.
  bool covers(const Command& command, const SDL_Rect& clip) const;
  void run(SDL_Renderer* renderer, const Command& command) const;

  SDL_Rect output_{};
  SDL_Rect area_{};
  bool masked_ = false;
  SDL_Rect mask_{};
  std::vector<Command> commands_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<SDL_FPoint> points_;
};

}  // namespace engine
