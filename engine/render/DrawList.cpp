/*
 * Records a frame's drawing as commands, compares commands across frames and replays them through
 * SDL. begin clears the list; each drawing method then pushes a command, fills in its geometry and
 * bounds, and ends with finish, which applies the current mask and computes the hash. Vertices and
 * points lie in shared arrays that commands refer to by index. play skips what is hidden or
 * outside the clip and hands the rest to run in recorded order. The textures are held as bare
 * pointers, so they must still exist when the list is played.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

// Folds a value into the running hash; the result depends on the order, so equal numbers in
// different fields do not cancel out.
void mix(std::uint64_t& h, std::uint64_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); }
void mix(std::uint64_t& h, float v) { mix(h, static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(v))); }
void mixBytes(std::uint64_t& h, const void* data, std::size_t size) {
  // FNV-1a over the bytes, folded in.
  std::uint64_t f = 0xcbf29ce484222325ull;
  const auto* p = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) f = (f ^ p[i]) * 0x100000001b3ull;
  mix(h, f);
}

// Compares bits, as the hash does: 0.0 and -0.0 count as different, while a NaN equals an
// identical NaN.
bool sameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }
bool sameRect(const SDL_FRect& a, const SDL_FRect& b) {
  return sameBits(a.x, b.x) && sameBits(a.y, b.y) && sameBits(a.w, b.w) && sameBits(a.h, b.h);
}
bool sameRect(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// The pixels from floor(x0) - 1 to ceil(x1) + 1: SDL truncates and rounds coordinates its own ways.
SDL_Rect around(float x0, float y0, float x1, float y1) {
  // For x from 2.3 to 5.6 this gives left 1 and right 7, a width of 6.
  const int left = static_cast<int>(std::floor(x0)) - 1, top = static_cast<int>(std::floor(y0)) - 1;
  const int right = static_cast<int>(std::ceil(x1)) + 1, bottom = static_cast<int>(std::ceil(y1)) + 1;
  return SDL_Rect{left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

// The size SDL gives a float copy before it draws (SDL truncates, and draws at least a pixel).
int drawnSide(float side) { return std::max(static_cast<int>(side), 1); }

}  // namespace

// The mask is dropped too, so one left set in the last frame does not cut this one. Clearing the
// arrays invalidates the indexes of old commands, which go with them.
void DrawList::begin(const SDL_Rect& output, const SDL_Rect& area) {
  output_ = output;
  area_ = area;
  masked_ = false;
  commands_.clear();
  vertices_.clear();
  points_.clear();
}

void DrawList::setMask(const SDL_Rect* mask) {
  masked_ = mask != nullptr;
  // The rectangle is copied, so the caller's may go away. Commands already recorded keep the mask
  // they were finished with.
  mask_ = mask ? *mask : SDL_Rect{};
}

// The reference points into the vector and holds only until the next push, so each caller
// completes its command and calls finish before adding another.
DrawList::Command& DrawList::push(Command::Kind kind, SDL_Texture* texture, TextureKey key, SDL_Color tint,
                                  SDL_BlendMode blend) {
  Command& c = commands_.emplace_back();
  c.kind = kind;
  c.texture = texture;
  c.textureKey = key;
  c.r = tint.r;
  c.g = tint.g;
  c.b = tint.b;
  c.a = tint.a;
  c.blend = blend;
  return c;
}

void DrawList::fill(const SDL_Rect& rect, Uint8 r, Uint8 g, Uint8 b) {
  Command& c = push(Command::Kind::Fill, nullptr, 0, SDL_Color{r, g, b, 255}, SDL_BLENDMODE_NONE);
  // Not a scene command: neither the design area nor the mask cuts it, only the output.
  c.scene = false;
  c.wholePixels = true;
  c.rect = rect;
  c.bounds = rect;
  finish(c);
}

void DrawList::fill(const SDL_FRect& rect, SDL_Color colour) {
  Command& c = push(Command::Kind::Fill, nullptr, 0, colour,
                    colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  c.frect = rect;
  c.bounds = around(rect.x, rect.y, rect.x + rect.w, rect.y + rect.h);
  finish(c);
}

void DrawList::copy(SDL_Texture* texture, TextureKey key, int textureWidth, int textureHeight,
                    const SDL_Rect& dst, SDL_Color tint, SDL_BlendMode blend) {
  Command& c = push(Command::Kind::Copy, texture, key, tint, blend);
  c.wholePixels = true;
  c.rect = dst;
  c.bounds = dst;
  // Only a copy at the texture's own size can be cut by a clip rectangle without changing the
  // pixels that remain.
  c.clipSafe = dst.w == textureWidth && dst.h == textureHeight;
  finish(c);
}

void DrawList::copy(SDL_Texture* texture, TextureKey key, int textureWidth, int textureHeight,
                    const SDL_FRect& dst, SDL_Color tint, SDL_BlendMode blend) {
  Command& c = push(Command::Kind::Copy, texture, key, tint, blend);
  c.frect = dst;
  c.bounds = around(dst.x, dst.y, dst.x + dst.w, dst.y + dst.h);
  // Compared after truncation: a width of 32.7 is drawn as 32 and so counts as unscaled for a
  // texture 32 wide.
  c.clipSafe = drawnSide(dst.w) == textureWidth && drawnSide(dst.h) == textureHeight;
  finish(c);
}

void DrawList::copyEx(SDL_Texture* texture, TextureKey key, const SDL_FRect& dst, double angle,
                      SDL_FPoint centre, SDL_RendererFlip flip, SDL_Color tint, SDL_BlendMode blend) {
  Command& c = push(Command::Kind::CopyEx, texture, key, tint, blend);
  c.frect = dst;
  c.angle = angle;
  c.centre = centre;
  c.flip = flip;
  // Whatever the turn, the picture stays within the circle around its pivot through its farthest
  // corner.
  const float px = dst.x + centre.x, py = dst.y + centre.y;
  // The farther edge on each axis gives the farthest corner. A 30x40 picture turned about its
  // centre has rx 15 and ry 20, so a radius of 25, plus 1 to spare.
  const float rx = std::max(std::fabs(centre.x), std::fabs(dst.w - centre.x));
  const float ry = std::max(std::fabs(centre.y), std::fabs(dst.h - centre.y));
  const float radius = std::sqrt(rx * rx + ry * ry) + 1.0f;
  c.bounds = around(px - radius, py - radius, px + radius, py + radius);
  c.clipSafe = false;
  finish(c);
}

void DrawList::geometry(SDL_Texture* texture, TextureKey key, const SDL_Vertex* vertices, int count) {
  // An empty call records nothing, and the first vertex read below is sure to exist.
  if (count <= 0) return;
  Command& c =
      push(Command::Kind::Geometry, texture, key, SDL_Color{255, 255, 255, 255}, SDL_BLENDMODE_BLEND);
  // An index rather than a pointer, because the array may move as later commands add to it.
  c.first = static_cast<std::uint32_t>(vertices_.size());
  c.count = static_cast<std::uint32_t>(count);
  vertices_.insert(vertices_.end(), vertices, vertices + count);
  float x0 = vertices[0].position.x, y0 = vertices[0].position.y, x1 = x0, y1 = y0;
  for (int i = 1; i < count; ++i) {
    x0 = std::min(x0, vertices[i].position.x);
    x1 = std::max(x1, vertices[i].position.x);
    y0 = std::min(y0, vertices[i].position.y);
    y1 = std::max(y1, vertices[i].position.y);
  }
  c.bounds = around(x0, y0, x1, y1);
  c.clipSafe = false;
  finish(c);
}

void DrawList::lines(const SDL_FPoint* points, int count, SDL_Color colour) {
  if (count <= 0) return;
  Command& c = push(Command::Kind::Lines, nullptr, 0, colour, SDL_BLENDMODE_BLEND);
  c.first = static_cast<std::uint32_t>(points_.size());
  c.count = static_cast<std::uint32_t>(count);
  points_.insert(points_.end(), points, points + count);
  float x0 = points[0].x, y0 = points[0].y, x1 = x0, y1 = y0;
  for (int i = 1; i < count; ++i) {
    x0 = std::min(x0, points[i].x);
    x1 = std::max(x1, points[i].x);
    y0 = std::min(y0, points[i].y);
    y1 = std::max(y1, points[i].y);
  }
  c.bounds = around(x0, y0, x1, y1);
  // A clipped line starts its steps elsewhere.
  c.clipSafe = false;
  finish(c);
}

// Runs last, once every other field is set: it cuts the bounds to the mask and hashes what the
// command draws. A field changed afterwards would leave the hash stale, and same would miss a
// match.
void DrawList::finish(Command& c) {
  if (c.scene && masked_) {
    c.masked = true;
    c.mask = mask_;
    // Outside its mask a command touches nothing.
    SDL_Rect cut{};
    // A command wholly outside its mask stays in the list with empty bounds, so play skips it and
    // it adds no damage.
    if (SDL_IntersectRect(&c.bounds, &mask_, &cut) != SDL_TRUE) cut = SDL_Rect{c.bounds.x, c.bounds.y, 0, 0};
    c.bounds = cut;
  }
  std::uint64_t h = static_cast<std::uint64_t>(c.kind);
  mix(h, c.textureKey);
  mix(h, (std::uint64_t{c.r} << 24) | (std::uint64_t{c.g} << 16) | (std::uint64_t{c.b} << 8) | c.a);
  mix(h, static_cast<std::uint64_t>(c.blend));
  // The flip values stay below 16, so that bit is free to tell whole-pixel rectangles from float
  // ones.
  mix(h, static_cast<std::uint64_t>(c.flip) | (c.wholePixels ? 16u : 0u));
  const SDL_Rect& r = c.rect;
  mix(h,
      (static_cast<std::uint64_t>(static_cast<std::uint32_t>(r.x)) << 32) | static_cast<std::uint32_t>(r.y));
  mix(h,
      (static_cast<std::uint64_t>(static_cast<std::uint32_t>(r.w)) << 32) | static_cast<std::uint32_t>(r.h));
  mix(h, c.frect.x);
  mix(h, c.frect.y);
  mix(h, c.frect.w);
  mix(h, c.frect.h);
  mix(h, std::bit_cast<std::uint64_t>(c.angle));
  mix(h, c.centre.x);
  mix(h, c.centre.y);
  if (c.masked) {
    mix(h, (static_cast<std::uint64_t>(static_cast<std::uint32_t>(c.mask.x)) << 32) |
               static_cast<std::uint32_t>(c.mask.y));
    mix(h, (static_cast<std::uint64_t>(static_cast<std::uint32_t>(c.mask.w)) << 32) |
               static_cast<std::uint32_t>(c.mask.h));
  }
  // The contents are hashed but not the start index: the same triangles may sit at another place
  // in the array when an earlier command changed.
  if (c.kind == Command::Kind::Geometry)
    mixBytes(h, vertices_.data() + c.first, c.count * sizeof(SDL_Vertex));
  if (c.kind == Command::Kind::Lines) mixBytes(h, points_.data() + c.first, c.count * sizeof(SDL_FPoint));
  c.hash = h;
}

// The hash sorts out most differing commands at once; the fields are still compared, since
// different commands can share a hash.
bool DrawList::same(const Command& a, const DrawList& other, const Command& b) const {
  if (a.hash != b.hash || a.kind != b.kind || a.textureKey != b.textureKey || a.r != b.r || a.g != b.g ||
      a.b != b.b || a.a != b.a || a.blend != b.blend || a.flip != b.flip || a.wholePixels != b.wholePixels ||
      a.count != b.count || !sameRect(a.rect, b.rect) || !sameRect(a.frect, b.frect) ||
      std::bit_cast<std::uint64_t>(a.angle) != std::bit_cast<std::uint64_t>(b.angle) ||
      !sameBits(a.centre.x, b.centre.x) || !sameBits(a.centre.y, b.centre.y) || a.masked != b.masked ||
      (a.masked && !sameRect(a.mask, b.mask))) {
    return false;
  }
  if (a.kind == Command::Kind::Geometry) {
    // The counts were found equal above, so both ranges have the same length.
    return std::memcmp(vertices_.data() + a.first, other.vertices_.data() + b.first,
                       a.count * sizeof(SDL_Vertex)) == 0;
  }
  if (a.kind == Command::Kind::Lines) {
    return std::memcmp(points_.data() + a.first, other.points_.data() + b.first,
                       a.count * sizeof(SDL_FPoint)) == 0;
  }
  return true;
}

void DrawList::play(SDL_Renderer* renderer) const { play(renderer, output_); }

// Finds the last command that hides everything beneath it, then draws from there on, each command
// cut to the clip, the design area if it belongs to the scene, and its mask.
void DrawList::play(SDL_Renderer* renderer, const SDL_Rect& clip) const {
  SDL_Rect sceneClip{};
  const bool sceneShows = SDL_IntersectRect(&clip, &area_, &sceneClip) == SDL_TRUE;
  // What lies under a command that covers the whole clip with opaque pixels cannot show.
  std::size_t first = 0;
  // Searched from the end, so the topmost covering command is found first. It is itself drawn, and
  // everything before it is skipped. If none covers the clip, drawing starts at 0.
  for (std::size_t i = commands_.size(); i-- > 0;) {
    if (covers(commands_[i], clip)) {
      first = i;
      break;
    }
  }
  bool clipSet = false;
  SDL_Rect current{};
  for (std::size_t i = first; i < commands_.size(); ++i) {
    const Command& c = commands_[i];
    if (c.scene && !sceneShows) continue;
    const SDL_Rect& outer = c.scene ? sceneClip : clip;
    SDL_Rect wanted = outer;
    // A mask that misses the visible part leaves nothing to draw.
    if (c.masked && SDL_IntersectRect(&outer, &c.mask, &wanted) != SDL_TRUE) continue;
    if (!SDL_HasIntersection(&c.bounds, &wanted)) continue;
    // The clip rectangle is set only when it differs from the last one, so a run of commands under
    // the same clip shares a single call.
    if (!clipSet || !sameRect(wanted, current)) {
      SDL_RenderSetClipRect(renderer, &wanted);
      current = wanted;
      clipSet = true;
    }
    run(renderer, c);
  }
  // Leaves the renderer unclipped and blending, whatever the last command used.
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

// Only unblended whole-pixel fills and unscaled copies qualify; float rectangles do not, as their
// bounds are wider than what they surely paint. Bounds are already cut to the mask, so a masked
// command covers no more than its mask lets through.
bool DrawList::covers(const Command& c, const SDL_Rect& clip) const {
  const bool opaqueCopy = c.kind == Command::Kind::Copy && c.clipSafe && c.a == 255;
  const bool opaqueFill = c.kind == Command::Kind::Fill;
  if (!c.wholePixels || c.blend != SDL_BLENDMODE_NONE || !(opaqueCopy || opaqueFill)) return false;
  SDL_Rect shown = c.bounds;
  if (c.scene && SDL_IntersectRect(&c.bounds, &area_, &shown) != SDL_TRUE) return false;
  // The clip must lie wholly inside: a clip at 10,10 of 50x50 fits bounds at 0,0 of 60x60 exactly,
  // since 10 + 50 <= 60.
  return clip.x >= shown.x && clip.y >= shown.y && clip.x + clip.w <= shown.x + shown.w &&
         clip.y + clip.h <= shown.y + shown.h;
}

void DrawList::run(SDL_Renderer* renderer, const Command& c) const {
  switch (c.kind) {
    case Command::Kind::Fill:
      // Opaque ones are not blended: the software renderer blends a fill pixel by pixel even at
      // full alpha.
      SDL_SetRenderDrawBlendMode(renderer, c.blend);
      SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
      if (c.wholePixels) {
        SDL_RenderFillRect(renderer, &c.rect);
      } else {
        SDL_RenderFillRectF(renderer, &c.frect);
      }
      break;
    case Command::Kind::Copy:
    case Command::Kind::CopyEx:
      // Tint, alpha and blend mode belong to the texture, not to the call, so they are set each
      // time: another command may have used the same texture with other values.
      SDL_SetTextureColorMod(c.texture, c.r, c.g, c.b);
      SDL_SetTextureAlphaMod(c.texture, c.a);
      SDL_SetTextureBlendMode(c.texture, c.blend);
      if (c.kind == Command::Kind::CopyEx) {
        SDL_RenderCopyExF(renderer, c.texture, nullptr, &c.frect, c.angle, &c.centre, c.flip);
      } else if (c.wholePixels) {
        SDL_RenderCopy(renderer, c.texture, nullptr, &c.rect);
      } else {
        SDL_RenderCopyF(renderer, c.texture, nullptr, &c.frect);
      }
      break;
    case Command::Kind::Geometry:
      if (c.texture) {
        // Undoes the tint an earlier copy may have left on the texture, so that only the vertex
        // colours apply.
        SDL_SetTextureColorMod(c.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(c.texture, 255);
        SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
      }
      SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
      // Without an index array SDL takes the vertices in order, three to a triangle.
      SDL_RenderGeometry(renderer, c.texture, vertices_.data() + c.first, static_cast<int>(c.count), nullptr,
                         0);
      break;
    case Command::Kind::Lines:
      SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
      SDL_RenderDrawLinesF(renderer, points_.data() + c.first, static_cast<int>(c.count));
      break;
  }
}

}  // namespace engine
