#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Affine2.h"
#include "engine/render/EffectTracker.h"
#include "engine/render/FontLocator.h"
#include "engine/render/SdlTexture.h"
#include "engine/render/SpriteTextures.h"
#include "engine/render/TextTextures.h"
#include "engine/render/Viewport.h"

struct SDL_Renderer;
struct SDL_Rect;

namespace engine {

class GameObject;
class Image;
class SpriteCatalog;
class Text;
class World;

// Draws a world: the scene's objects, then the kept ones over them, each subtree in pre-order so
// later siblings cover earlier ones. An object draws its Images and Texts in its rectangle, moved,
// scaled and turned by its transform, at its colour's alpha times its CanvasGroups'. A sprite that
// cannot be read draws as a labelled placeholder; a run-time picture file that cannot be shown
// draws nothing. Animators and particle effects get their
// EffectTracker form. A RectMask cuts its object's children to its rectangle. Nothing outside the
// design area is drawn on.
class SceneRenderer {
 public:
  struct Stats {
    int images = 0;
    int texts = 0;
    int placeholders = 0;
    int sparkles = 0;
    int commands = 0;                // SDL drawing calls the frame is made of
    std::int64_t redrawnPixels = 0;  // of the output; all of it unless the last frame's pixels were kept
  };

  // The letterbox bars, and the design area where nothing covers it.
  static constexpr unsigned char kBarGrey = 0;
  static constexpr unsigned char kBackdrop[3] = {0x26, 0x24, 0x2a};

  SceneRenderer(SDL_Renderer* renderer, std::optional<FontFiles> fonts);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Draws the world into the drawable (without presenting). With kept pixels only what differs
  // from the last frame is drawn again; the result is the same.
  void draw(World& world, const Viewport& viewport);

  // Whether the drawable keeps its pixels from frame to frame, so that a frame redraws only what
  // changed: on by default with the software renderer drawing to a window, whose window surface
  // does; the accelerated renderers' back buffers do not.
  bool keepsPixels() const { return keepPixels_; }
  // The drawable lost its pixels (a new window surface): the next frame is drawn whole.
  void forgetPixels();
  // Draws the last frame again, whole, as a frame drawn without kept pixels would be.
  void redrawWhole();

  const Stats& lastFrame() const { return stats_; }
  SpriteTextures& sprites() { return sprites_; }
  TextTextures& texts() { return texts_; }

 private:
  struct LocalRect {
    float x0, y0, x1, y1;
  };
  struct Tint {
    unsigned char r, g, b, a;
  };
  struct Scratch;

  void drawObject(GameObject& object, const Affine2& parent, float parentAlpha);
  // The output pixels a RectMask on the object lets its children draw on.
  static SDL_Rect maskPixels(const GameObject& object, const Affine2& toPixels);
  void drawImage(Image& image, const Affine2& toPixels, float alpha, bool dimmed);
  void drawText(Text& text, const Affine2& toPixels, float alpha, bool dimmed);
  // The text's rim, drawn under its glyphs (`rect`, in the text's units).
  // A focused field's blinking caret: after the text's last line (`block` laid out in `glyphs`), or,
  // with no block or before the text, where typing starts.
  void drawCaret(const Text& text, const Affine2& toPixels, const TextTextures::Block* block,
                 const LocalRect& glyphs, float pixelsPerUnit, Tint tint);
  void drawTextOutline(const Text& text, const SpriteTextures::Sprite& glyphs, const Affine2& toPixels,
                       const LocalRect& rect, float alpha, float shade, float pixelsPerUnit);
  void drawPlaceholder(GameObject& object, const std::string& sprite, const Affine2& toPixels, float alpha);
  void drawSparkles(const std::vector<EffectTracker::Sparkle>& sparkles, const GameObject& object,
                    const Affine2& toPixels, float alpha);
  // A picture stretched over a rectangle of the object's local space, copied without scaling
  // where its size fits, without blending where it is opaque.
  void drawQuad(const SpriteTextures::Sprite& picture, const Affine2& toPixels, const LocalRect& rect,
                Tint tint);
  // The parts of a rectangle given as triangles of its unit square (see FillGeometry).
  void drawTriangles(const SpriteTextures::Sprite& picture, const Affine2& toPixels, const LocalRect& rect,
                     const std::vector<Vec2>& unitTriangles, Tint tint);
  // Puts the frame's list on the drawable: whole, or only where it differs from the last.
  void play();
  SpriteTextures::Sprite white() const;
  SpriteCatalog& catalog(World& world);

  SDL_Renderer* renderer_;
  SpriteTextures sprites_;
  TextTextures texts_;
  EffectTracker effects_;
  SdlTexturePtr white_;
  std::unique_ptr<SpriteCatalog> ownCatalog_;
  std::unique_ptr<Scratch> scratch_;
  SpriteCatalog* catalog_ = nullptr;
  Viewport viewport_;
  double now_ = 0.0;
  double realNow_ = 0.0;
  Stats stats_;
  bool keepPixels_ = false;
  bool pixelsKept_ = false;        // the drawable shows the last frame's list
  const void* surface_ = nullptr;  // the window surface those pixels are in
};

}  // namespace engine
