#include "engine/render/SceneRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/render/DamageRegion.h"
#include "engine/render/DrawList.h"
#include "engine/render/FillGeometry.h"
#include "engine/services/TextResources.h"
#include "engine/ui/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SpriteCatalog.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr float kRadToDeg = 57.29577951308232f;
// A colour darkened this much marks a control that does not act now.
constexpr float kDimmed = 0.6f;

unsigned char channel(float v) {
  if (!(v > 0.0f)) return 0;
  if (v >= 1.0f) return 255;
  return static_cast<unsigned char>(std::lround(v * 255.0f));
}

float length(float x, float y) { return std::sqrt(x * x + y * y); }

// Keys of the textures of each source, told apart by their top bits.
constexpr std::uint64_t kSpriteKeys = std::uint64_t{1} << 56;
constexpr std::uint64_t kTextKeys = std::uint64_t{2} << 56;
constexpr std::uint64_t kWhiteKey = std::uint64_t{3} << 56;

// Past this share of the output a frame is drawn whole: one pass is cheaper than many.
constexpr double kWholeShare = 0.6;

}  // namespace

struct SceneRenderer::Scratch {
  std::vector<SDL_Vertex> vertices;
  DrawList frame;
  DrawList last;
  DamageRegion damage;
};

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, std::optional<FontFiles> fonts)
    : renderer_(renderer),
      sprites_(renderer),
      texts_(renderer, std::move(fonts)),
      scratch_(std::make_unique<Scratch>()) {
  // The software renderer draws into the window's own surface, which keeps its pixels.
  SDL_RendererInfo info;
  keepPixels_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) &&
                SDL_RenderGetWindow(renderer_) != nullptr;
  SDL_Surface* pixel = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
  if (pixel) {
    SDL_FillRect(pixel, nullptr, SDL_MapRGBA(pixel->format, 255, 255, 255, 255));
    white_ = textureFromSurface(renderer_, *pixel, /*opaque=*/false);
    SDL_FreeSurface(pixel);
  }
}

SceneRenderer::~SceneRenderer() = default;

SpriteCatalog& SceneRenderer::catalog(World& world) {
  if (SpriteCatalog* shared = world.service<SpriteCatalog>()) return *shared;
  if (!ownCatalog_) ownCatalog_ = std::make_unique<SpriteCatalog>(TextResources::defaultAssetsRoot());
  return *ownCatalog_;
}

void SceneRenderer::forgetPixels() { pixelsKept_ = false; }

SpriteTextures::Sprite SceneRenderer::white() const { return {white_.get(), 1, 1, false, kWhiteKey}; }

void SceneRenderer::draw(World& world, const Viewport& viewport) {
  viewport_ = viewport;
  now_ = world.time().time();
  realNow_ = world.time().unscaledTime();
  stats_ = Stats{};
  catalog_ = &catalog(world);

  const SDL_Rect area{
      static_cast<int>(std::lround(viewport.left())), static_cast<int>(std::lround(viewport.top())),
      static_cast<int>(std::lround(viewport.width())), static_cast<int>(std::lround(viewport.height()))};
  int outputWidth = 0, outputHeight = 0;
  SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
  DrawList& frame = scratch_->frame;
  frame.begin(SDL_Rect{0, 0, outputWidth, outputHeight}, area);
  // The bars only where the design area leaves room for them: a second full-window fill costs the
  // software renderer as much as a busy kitchen's sprites.
  if (area.x > 0 || area.y > 0 || area.w < outputWidth || area.h < outputHeight) {
    frame.fill(frame.output(), kBarGrey, kBarGrey, kBarGrey);
  }
  frame.fill(area, kBackdrop[0], kBackdrop[1], kBackdrop[2]);

  // Design units to pixels: y flips, the centre moves to the design area's centre.
  const float k = viewport.scale();
  const Affine2 toPixels{k,
                         0.0f,
                         0.0f,
                         -k,
                         viewport.left() + Viewport::kDesignWidth * 0.5f * k,
                         viewport.top() + Viewport::kDesignHeight * 0.5f * k};
  drawObject(world.sceneRoot(), toPixels, 1.0f);
  drawObject(world.persistentRoot(), toPixels, 1.0f);
  play();

  texts_.endFrame();
  sprites_.endFrame();
  effects_.sweep();
}

void SceneRenderer::play() {
  DrawList& frame = scratch_->frame;
  DrawList& last = scratch_->last;
  stats_.commands = static_cast<int>(frame.commands().size());
  const SDL_Rect& output = frame.output();
  const std::int64_t pixels = static_cast<std::int64_t>(output.w) * output.h;

  bool whole = true;
  if (keepPixels_) {
    // A resized window gets a new surface, whose pixels are not the last frame's.
    const void* surface = SDL_GetWindowSurface(SDL_RenderGetWindow(renderer_));
    if (pixelsKept_ && surface == surface_ && SDL_RectEquals(&output, &last.output()) &&
        SDL_RectEquals(&frame.area(), &last.area())) {
      DamageRegion& damage = scratch_->damage;
      damage.compare(last, frame);
      if (static_cast<double>(damage.area()) < kWholeShare * static_cast<double>(pixels)) {
        whole = false;
        for (const SDL_Rect& rect : damage.rects()) frame.play(renderer_, rect);
        stats_.redrawnPixels = damage.area();
      }
    }
    surface_ = surface;
    pixelsKept_ = surface != nullptr;
  }
  if (whole) {
    frame.play(renderer_);
    stats_.redrawnPixels = pixels;
  }
  std::swap(frame, last);
}

void SceneRenderer::redrawWhole() { scratch_->last.play(renderer_); }

void SceneRenderer::drawObject(GameObject& object, const Affine2& parent, float parentAlpha) {
  if (!object.activeSelf() || object.destroying()) return;

  float alpha = parentAlpha;
  float pulse = 1.0f;
  bool dimmed = false;
  bool masks = false;
  for (const auto& component : object.components()) {
    if (!component->enabled() || component->destroying()) continue;
    if (dynamic_cast<RectMask*>(component.get())) {
      masks = true;
    } else if (auto* group = dynamic_cast<CanvasGroup*>(component.get())) {
      alpha *= group->alpha();
    } else if (auto* animator = dynamic_cast<Animator*>(component.get())) {
      pulse *= effects_.pulseScale(*animator, now_);
    } else if (auto* control = dynamic_cast<Selectable*>(component.get())) {
      dimmed = dimmed || !control->isInteractable();
    }
  }
  Affine2 toPixels =
      parent * Affine2::trs(object.localPosition(), object.localRotation(), object.localScale());
  if (pulse != 1.0f) toPixels = toPixels * Affine2::scaling(pulse);

  if (alpha > 0.0f) {
    for (const auto& component : object.components()) {
      if (!component->enabled() || component->destroying()) continue;
      if (auto* image = dynamic_cast<Image*>(component.get())) {
        drawImage(*image, toPixels, alpha, dimmed);
      } else if (auto* text = dynamic_cast<Text*>(component.get())) {
        drawText(*text, toPixels, alpha, dimmed);
      } else if (auto* effect = dynamic_cast<ParticleEffect*>(component.get())) {
        drawSparkles(effects_.sparkles(*effect, now_), object, toPixels, alpha);
      }
    }
  }
  // Children draw even under a transparent group: theirs cannot raise the alpha, but they still
  // keep their effect state moving.
  if (!masks) {
    for (const auto& child : object.children()) drawObject(*child, toPixels, alpha);
    return;
  }
  DrawList& frame = scratch_->frame;
  const SDL_Rect* outer = frame.mask();
  const std::optional<SDL_Rect> kept = outer ? std::optional<SDL_Rect>(*outer) : std::nullopt;
  SDL_Rect mask = maskPixels(object, toPixels);
  // A mask inside another shows only what both let through.
  if (kept && SDL_IntersectRect(&*kept, &mask, &mask) != SDL_TRUE) mask = SDL_Rect{mask.x, mask.y, 0, 0};
  frame.setMask(&mask);
  for (const auto& child : object.children()) drawObject(*child, toPixels, alpha);
  frame.setMask(kept ? &*kept : nullptr);
}

SDL_Rect SceneRenderer::maskPixels(const GameObject& object, const Affine2& toPixels) {
  // The upright box around the rectangle's corners, to whole pixels: the pixels whose centres
  // lie inside it.
  const Vec2 half = object.size() * 0.5f;
  const Vec2 corners[4] = {toPixels.apply({-half.x, -half.y}), toPixels.apply({half.x, -half.y}),
                           toPixels.apply({-half.x, half.y}), toPixels.apply({half.x, half.y})};
  float x0 = corners[0].x, y0 = corners[0].y, x1 = x0, y1 = y0;
  for (const Vec2& p : corners) {
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  const int left = static_cast<int>(std::lround(x0)), top = static_cast<int>(std::lround(y0));
  const int right = static_cast<int>(std::lround(x1)), bottom = static_cast<int>(std::lround(y1));
  return SDL_Rect{left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

void SceneRenderer::drawImage(Image& image, const Affine2& toPixels, float alpha, bool dimmed) {
  const GameObject& object = image.gameObject();
  Color color = image.color();
  float shade = dimmed ? kDimmed : 1.0f;
  // Sprite effects ("fire", "liquid") shimmer.
  if (image.hasEffect()) shade *= 0.9f + 0.1f * static_cast<float>(std::sin(now_ * 11.0));
  const Tint tint{channel(color.r * shade), channel(color.g * shade), channel(color.b * shade),
                  channel(color.a * alpha)};
  if (tint.a == 0) return;
  if (image.fillMethod() != FillMethod::None && !(image.fillAmount() > 0.0f)) return;

  const Vec2 size = object.size();
  LocalRect rect{-size.x * 0.5f, -size.y * 0.5f, size.x * 0.5f, size.y * 0.5f};
  SpriteTextures::Sprite picture = white();
  const bool pictureFile = !image.pictureFile().empty();
  if (pictureFile || !image.sprite().empty()) {
    const Vec2 drawn{size.x * length(toPixels.a, toPixels.b), size.y * length(toPixels.c, toPixels.d)};
    // A run-time picture that cannot be shown leaves its place empty: it is no missing asset.
    const SpriteTextures::Sprite* sprite =
        pictureFile ? sprites_.picture(image.pictureFile()) : sprites_.get(*catalog_, image.sprite(), drawn);
    if (!sprite) {
      if (!pictureFile) drawPlaceholder(image.gameObject(), image.sprite(), toPixels, alpha);
      return;
    }
    if (image.preserveAspect() && sprite->width > 0 && sprite->height > 0 && size.x > 0.0f && size.y > 0.0f) {
      const float aspect = static_cast<float>(sprite->width) / static_cast<float>(sprite->height);
      if (aspect > size.x / size.y) {
        const float h = size.x / aspect * 0.5f;
        rect.y0 = -h;
        rect.y1 = h;
      } else {
        const float w = size.y * aspect * 0.5f;
        rect.x0 = -w;
        rect.x1 = w;
      }
    }
    picture = *sprite;
    picture.key |= kSpriteKeys;
  }
  ++stats_.images;
  if (image.fillMethod() == FillMethod::None || image.fillAmount() >= 1.0f) {
    // Upright and unmirrored, a sprite drawn at one size frame after frame gets a picture of that
    // size, copied pixel for pixel.
    if (!pictureFile && !image.sprite().empty() && std::fabs(toPixels.b) < 1e-6f &&
        std::fabs(toPixels.c) < 1e-6f && toPixels.a > 0.0f && toPixels.d < 0.0f) {
      const int w = static_cast<int>(std::lround((rect.x1 - rect.x0) * toPixels.a));
      const int h = static_cast<int>(std::lround((rect.y1 - rect.y0) * -toPixels.d));
      if (const SpriteTextures::Sprite* exact = sprites_.exact(*catalog_, image.sprite(), w, h)) {
        picture = *exact;
        picture.key |= kSpriteKeys;
      }
    }
    drawQuad(picture, toPixels, rect, tint);
  } else {
    drawTriangles(picture, toPixels, rect,
                  FillGeometry::triangles(image.fillMethod(), image.fillOrigin(), image.fillClockwise(),
                                          image.fillAmount()),
                  tint);
  }
}

void SceneRenderer::drawText(Text& text, const Affine2& toPixels, float alpha, bool dimmed) {
  if (text.fontSize() <= 0) return;
  const Color color = text.color();
  const float shade = dimmed ? kDimmed : 1.0f;
  const Tint tint{channel(color.r * shade), channel(color.g * shade), channel(color.b * shade),
                  channel(color.a * alpha)};
  if (tint.a == 0) return;

  // Glyphs are made at the size the object shows them, in quarter steps, so a scaled text stays
  // sharp and a scale tween makes only a few textures.
  const float k = viewport_.scale();
  const float shown = length(toPixels.c, toPixels.d) / k;
  const float step = std::max(0.25f, std::round(shown * 4.0f) / 4.0f);
  const float pixelsPerUnit = k * step;
  const Vec2 size = text.gameObject().size();
  const int pixelSize = static_cast<int>(std::lround(static_cast<float>(text.fontSize()) * pixelsPerUnit));
  const int wrap = std::max(1, static_cast<int>(std::lround(size.x * pixelsPerUnit)));
  const TextTextures::Block* block =
      text.text().empty() ? nullptr
                          : texts_.get(text.text(), pixelSize, text.bold(), wrap, text.horizontalAlignment());
  if (!block) {
    if (text.caret() != Text::Caret::None) drawCaret(text, toPixels, nullptr, {}, pixelsPerUnit, tint);
    return;
  }

  const float bw = static_cast<float>(block->width) / pixelsPerUnit;
  const float bh = static_cast<float>(block->height) / pixelsPerUnit;
  LocalRect rect{};
  switch (text.horizontalAlignment()) {
    case -1:
      rect.x0 = -size.x * 0.5f;
      break;
    case 1:
      rect.x0 = size.x * 0.5f - bw;
      break;
    default:
      rect.x0 = -bw * 0.5f;
  }
  switch (text.verticalAlignment()) {
    case 1:
      rect.y1 = size.y * 0.5f;
      break;
    case -1:
      rect.y1 = -size.y * 0.5f + bh;
      break;
    default:
      rect.y1 = bh * 0.5f;
  }
  rect.x1 = rect.x0 + bw;
  rect.y0 = rect.y1 - bh;
  ++stats_.texts;
  const SpriteTextures::Sprite glyphs{block->texture, block->width, block->height, false,
                                      block->key | kTextKeys};
  if (text.hasOutline()) drawTextOutline(text, glyphs, toPixels, rect, alpha, shade, pixelsPerUnit);
  drawQuad(glyphs, toPixels, rect, tint);
  if (text.caret() != Text::Caret::None) drawCaret(text, toPixels, block, rect, pixelsPerUnit, tint);
}

void SceneRenderer::drawCaret(const Text& text, const Affine2& toPixels, const TextTextures::Block* block,
                              const LocalRect& glyphs, float pixelsPerUnit, Tint tint) {
  // Half a second on, half off, in real time: a field stays editable while the game is frozen.
  if (std::fmod(realNow_, 1.0) >= 0.5) return;
  const Vec2 size = text.gameObject().size();
  const float fontSize = static_cast<float>(text.fontSize());
  const float width = std::max(2.0f / pixelsPerUnit, fontSize * 0.06f);
  const float line = block ? static_cast<float>(block->lineHeight) / pixelsPerUnit : fontSize * 1.15f;
  float x = 0.0f, bottom = 0.0f;
  if (block && text.caret() == Text::Caret::AtEnd) {
    // After the last line's last glyph; that line is the block's lowest.
    x = glyphs.x0 + static_cast<float>(block->lastLineEnd) / pixelsPerUnit + width;
    bottom = glyphs.y0;
  } else {
    // Where the first typed character goes, as a one-line text would sit.
    const int column = text.horizontalAlignment();
    x = column < 0 ? -size.x * 0.5f + width : (column > 0 ? size.x * 0.5f - width : 0.0f);
    const int row = text.verticalAlignment();
    bottom = row > 0 ? size.y * 0.5f - line : (row < 0 ? -size.y * 0.5f : -line * 0.5f);
  }
  x = std::clamp(x, -size.x * 0.5f + width * 0.5f, std::max(-size.x * 0.5f, size.x * 0.5f - width * 0.5f));
  const float inset = line * 0.1f;
  drawQuad(white(), toPixels,
           LocalRect{x - width * 0.5f, bottom + inset, x + width * 0.5f, bottom + line - inset}, tint);
}

void SceneRenderer::drawTextOutline(const Text& text, const SpriteTextures::Sprite& glyphs,
                                    const Affine2& toPixels, const LocalRect& rect, float alpha, float shade,
                                    float pixelsPerUnit) {
  const Color rim = text.outlineColor();
  const Tint tint{channel(rim.r * shade), channel(rim.g * shade), channel(rim.b * shade),
                  channel(rim.a * alpha)};
  if (tint.a == 0) return;
  // The glyphs drawn again in the rim's colour, shifted around a circle of the rim's width: cheap,
  // and solid at the few pixels a rim is wide. Wider rims take more steps so the corners stay full.
  const float width = text.outlineWidth();
  const int steps = width * pixelsPerUnit > 2.5f ? 16 : 8;
  for (int i = 0; i < steps; ++i) {
    const float angle = 6.28318531f * static_cast<float>(i) / static_cast<float>(steps);
    const float dx = width * std::cos(angle), dy = width * std::sin(angle);
    drawQuad(glyphs, toPixels, LocalRect{rect.x0 + dx, rect.y0 + dy, rect.x1 + dx, rect.y1 + dy}, tint);
  }
}

void SceneRenderer::drawPlaceholder(GameObject& object, const std::string& sprite, const Affine2& toPixels,
                                    float alpha) {
  ++stats_.placeholders;
  const Vec2 size = object.size();
  const LocalRect rect{-size.x * 0.5f, -size.y * 0.5f, size.x * 0.5f, size.y * 0.5f};
  const auto a = channel(alpha);
  drawQuad(white(), toPixels, rect, Tint{200, 40, 150, channel(0.55f * alpha)});

  // An outline and a cross, so the spot reads as "missing" at any size.
  const Vec2 corners[4] = {toPixels.apply({rect.x0, rect.y0}), toPixels.apply({rect.x1, rect.y0}),
                           toPixels.apply({rect.x1, rect.y1}), toPixels.apply({rect.x0, rect.y1})};
  const SDL_FPoint outline[5] = {{corners[0].x, corners[0].y},
                                 {corners[1].x, corners[1].y},
                                 {corners[2].x, corners[2].y},
                                 {corners[3].x, corners[3].y},
                                 {corners[0].x, corners[0].y}};
  const SDL_Color line{255, 255, 255, a};
  const SDL_FPoint cross[4] = {outline[0], outline[2], outline[1], outline[3]};
  scratch_->frame.lines(outline, 5, line);
  scratch_->frame.lines(cross, 2, line);
  scratch_->frame.lines(cross + 2, 2, line);

  // The sprite's name, as large as fits.
  const float sx = length(toPixels.a, toPixels.b), sy = length(toPixels.c, toPixels.d);
  if (!(sx > 0.0f) || !(sy > 0.0f)) return;
  const float drawnW = size.x * sx, drawnH = size.y * sy;
  const int pixelSize = static_cast<int>(std::clamp(std::min(drawnH * 0.18f, drawnW * 0.12f), 9.0f, 28.0f));
  const TextTextures::Block* label =
      texts_.get(sprite, pixelSize, true, std::max(1, static_cast<int>(drawnW * 0.92f)), 0);
  if (!label) return;
  const float w = static_cast<float>(label->width) / sx, h = static_cast<float>(label->height) / sy;
  drawQuad(SpriteTextures::Sprite{label->texture, label->width, label->height, false, label->key | kTextKeys},
           toPixels, LocalRect{-w * 0.5f, -h * 0.5f, w * 0.5f, h * 0.5f}, Tint{255, 255, 255, a});
}

void SceneRenderer::drawSparkles(const std::vector<EffectTracker::Sparkle>& sparkles,
                                 const GameObject& object, const Affine2& toPixels, float alpha) {
  if (sparkles.empty()) return;
  const Vec2 size = object.size();
  const float drawnW = size.x * length(toPixels.a, toPixels.b),
              drawnH = size.y * length(toPixels.c, toPixels.d);
  const float full = std::max(6.0f, 0.12f * std::min(drawnW, drawnH));
  auto& vertices = scratch_->vertices;
  vertices.clear();
  for (const auto& sparkle : sparkles) {
    const Uint8 a = channel(sparkle.alpha * alpha);
    if (a == 0 || sparkle.size <= 0.0f) continue;
    const Vec2 centre = toPixels.apply({(sparkle.at.x - 0.5f) * size.x, (sparkle.at.y - 0.5f) * size.y});
    const float outer = full * sparkle.size, inner = outer * 0.28f;
    // A four-pointed star: eight triangles around the centre.
    Vec2 rim[8];
    for (int i = 0; i < 8; ++i) {
      const float r = (i % 2 == 0) ? outer : inner;
      const float angle = static_cast<float>(i) * 0.785398163f;
      rim[i] = {centre.x + r * std::cos(angle), centre.y + r * std::sin(angle)};
    }
    const SDL_Color core{255, 250, 215, a};
    const SDL_Color edge{255, 214, 120, a};
    for (int i = 0; i < 8; ++i) {
      const Vec2& p = rim[i];
      const Vec2& q = rim[(i + 1) % 8];
      vertices.push_back(SDL_Vertex{{centre.x, centre.y}, core, {0.0f, 0.0f}});
      vertices.push_back(SDL_Vertex{{p.x, p.y}, edge, {0.0f, 0.0f}});
      vertices.push_back(SDL_Vertex{{q.x, q.y}, edge, {0.0f, 0.0f}});
    }
    ++stats_.sparkles;
  }
  if (!vertices.empty())
    scratch_->frame.geometry(nullptr, 0, vertices.data(), static_cast<int>(vertices.size()));
}

void SceneRenderer::drawQuad(const SpriteTextures::Sprite& picture, const Affine2& m, const LocalRect& rect,
                             Tint tint) {
  if (!picture.texture) return;
  // Split the map into a turn, a width scale and a signed height scale; a sheared map (a turned
  // child of an unevenly scaled parent) is drawn as triangles instead.
  const float sx = length(m.a, m.b);
  if (sx < 1e-6f) return;
  const float cs = m.a / sx, sn = m.b / sx;
  const float sy = sn * m.c - cs * m.d;  // local +y is screen-up when positive
  const float shear = cs * m.c + sn * m.d;
  if (std::fabs(sy) < 1e-6f) return;
  if (std::fabs(shear) > 1e-3f * std::max(sx, std::fabs(sy))) {
    drawTriangles(picture, m, rect, FillGeometry::triangles(FillMethod::None, 0, true, 1.0f), tint);
    return;
  }
  const float fx0 = rect.x0 * sx, fx1 = rect.x1 * sx;
  const float fyA = -rect.y1 * sy, fyB = -rect.y0 * sy;
  const float fy0 = std::min(fyA, fyB), fy1 = std::max(fyA, fyB);
  const SDL_FRect dst{m.tx + fx0, m.ty + fy0, fx1 - fx0, fy1 - fy0};
  if (dst.w <= 0.0f || dst.h <= 0.0f) return;

  const SDL_Color colour{tint.r, tint.g, tint.b, tint.a};
  // An opaque picture at full alpha covers what lies under it: no blending needed.
  const SDL_BlendMode blend = picture.opaque && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  DrawList& frame = scratch_->frame;
  const double angle = std::atan2(sn, cs) * kRadToDeg;
  const SDL_RendererFlip flip = sy < 0.0f ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
  // A plain colour is a fill, which the software renderer cuts to any clip exactly; so is a
  // mirrored one.
  if (picture.key == kWhiteKey && std::fabs(angle) < 1e-3) {
    frame.fill(dst, colour);
    return;
  }
  if (std::fabs(angle) < 1e-3 && flip == SDL_FLIP_NONE) {
    // A picture of the drawn size goes on whole pixels, copied without scaling.
    if (std::fabs(dst.w - static_cast<float>(picture.width)) < 1.0f &&
        std::fabs(dst.h - static_cast<float>(picture.height)) < 1.0f) {
      const SDL_Rect whole{static_cast<int>(std::lround(dst.x)), static_cast<int>(std::lround(dst.y)),
                           picture.width, picture.height};
      frame.copy(picture.texture, picture.key, picture.width, picture.height, whole, colour, blend);
      return;
    }
    frame.copy(picture.texture, picture.key, picture.width, picture.height, dst, colour, blend);
  } else {
    const SDL_FPoint centre{-fx0, -fy0};
    frame.copyEx(picture.texture, picture.key, dst, angle, centre, flip, colour, blend);
  }
}

void SceneRenderer::drawTriangles(const SpriteTextures::Sprite& picture, const Affine2& m,
                                  const LocalRect& rect, const std::vector<Vec2>& unitTriangles, Tint tint) {
  if (!picture.texture || unitTriangles.empty()) return;
  auto& vertices = scratch_->vertices;
  vertices.clear();
  const SDL_Color color{tint.r, tint.g, tint.b, tint.a};
  for (const Vec2& uv : unitTriangles) {
    const Vec2 p = m.apply({rect.x0 + uv.x * (rect.x1 - rect.x0), rect.y0 + uv.y * (rect.y1 - rect.y0)});
    vertices.push_back(SDL_Vertex{{p.x, p.y}, color, {uv.x, 1.0f - uv.y}});
  }
  scratch_->frame.geometry(picture.texture, picture.key, vertices.data(), static_cast<int>(vertices.size()));
}

}  // namespace engine
