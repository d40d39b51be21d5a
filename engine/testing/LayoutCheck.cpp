#include "engine/testing/LayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <set>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SpriteCatalog.h"
#include "engine/ui/Text.h"

namespace engine::testing {
namespace {

constexpr float kHalfWidth = 540.0f;  // the design screen, 1080 x 1920 around the origin
constexpr float kHalfHeight = 960.0f;
// The renderer darkens a control that does not act now by this much.
constexpr float kDimmed = 0.6f;
// A text fainter than this is on its way in or out, not something to read.
constexpr float kReadableAlpha = 0.1f;
// Covered this much by later pictures an object is out of sight.
constexpr float kHidden = 0.9f;
// Covered this much by pictures drawn between it and an effect, a text or button lies on a lower
// layer (the head-up display under a dialog's dimmed backdrop) and the effect is meant over it.
constexpr float kLowerLayer = 0.3f;

struct Box {
  float x0 = 0.0f, y0 = 0.0f, x1 = 0.0f, y1 = 0.0f;

  float width() const { return x1 - x0; }
  float height() const { return y1 - y0; }
  float area() const { return std::max(0.0f, width()) * std::max(0.0f, height()); }
  Vec2 centre() const { return {(x0 + x1) * 0.5f, (y0 + y1) * 0.5f}; }
  bool contains(Vec2 p) const { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
  Box intersect(const Box& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
  }
};

// A graphic as the renderer draws it, in draw order.
struct Drawn {
  enum class Kind { Picture, Words, Sparkles };
  Kind kind = Kind::Picture;
  GameObject* object = nullptr;
  std::string path;
  Box local;     // the drawn rectangle in the object's own units
  Box world;     // its bounds on the screen
  Box visible;   // the part of it that shows something (a sprite's transparent margin left out)
  Color colour;  // drawn colour, alpha included
  std::string sprite;
  const Text* text = nullptr;
  bool effect = false;
  bool control = false;
};

std::string format(const char* pattern, double a, double b = 0.0, double c = 0.0, double d = 0.0) {
  char buffer[160];
  std::snprintf(buffer, sizeof buffer, pattern, a, b, c, d);
  return buffer;
}

std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (char ch : text) out += ch == '\n' ? ' ' : ch;
  if (out.size() > 41) out = out.substr(0, 38) + "...";
  return out + "\"";
}

std::string hex(Color c) {
  auto channel = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", channel(c.r), channel(c.g), channel(c.b));
  return buffer;
}

Box worldBounds(const GameObject& object, const Box& local) {
  const Vec2 corners[4] = {
      object.localToWorld({local.x0, local.y0}), object.localToWorld({local.x1, local.y0}),
      object.localToWorld({local.x1, local.y1}), object.localToWorld({local.x0, local.y1})};
  Box b{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
  for (const Vec2& p : corners) {
    b.x0 = std::min(b.x0, p.x);
    b.y0 = std::min(b.y0, p.y);
    b.x1 = std::max(b.x1, p.x);
    b.y1 = std::max(b.y1, p.y);
  }
  return b;
}

Box rectOf(Vec2 size) { return {-size.x * 0.5f, -size.y * 0.5f, size.x * 0.5f, size.y * 0.5f}; }

// Where a text's block sits in its box, as the renderer aligns it (block size in local units).
Box blockIn(const Text& text, Vec2 size, float bw, float bh) {
  Box r;
  switch (text.horizontalAlignment()) {
    case -1:
      r.x0 = -size.x * 0.5f;
      break;
    case 1:
      r.x0 = size.x * 0.5f - bw;
      break;
    default:
      r.x0 = -bw * 0.5f;
  }
  switch (text.verticalAlignment()) {
    case 1:
      r.y1 = size.y * 0.5f;
      break;
    case -1:
      r.y1 = -size.y * 0.5f + bh;
      break;
    default:
      r.y1 = bh * 0.5f;
  }
  r.x1 = r.x0 + bw;
  r.y0 = r.y1 - bh;
  return r;
}

bool isUnder(const GameObject* object, const GameObject* ancestor) {
  for (const GameObject* o = object; o; o = o->parent()) {
    if (o == ancestor) return true;
  }
  return false;
}

bool listedPath(const std::string& path, const std::vector<std::string>& paths) {
  for (const auto& p : paths) {
    if (path == p || (path.size() > p.size() && path.compare(0, p.size(), p) == 0 && path[p.size()] == '/'))
      return true;
  }
  return false;
}

double linear(float channel) {
  const double c = std::clamp(static_cast<double>(channel), 0.0, 1.0);
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(Color c) { return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b); }

Color over(Color below, Color above, float alpha) {
  return {below.r + (above.r - below.r) * alpha, below.g + (above.g - below.g) * alpha,
          below.b + (above.b - below.b) * alpha, 1.0f};
}

class Checker {
 public:
  Checker(World& world, LayoutProbe& probe, const LayoutOptions& options)
      : world_(world), probe_(probe), options_(options) {}

  std::vector<LayoutIssue> run() {
    catalog_ = world_.service<SpriteCatalog>();
    collect(world_.sceneRoot(), 1.0f);
    collect(world_.persistentRoot(), 1.0f);
    for (std::size_t i = 0; i < drawn_.size(); ++i) {
      const Drawn& d = drawn_[i];
      if (d.kind != Drawn::Kind::Sparkles && listedPath(d.path, options_.keepUncovered)) checkCovered(i);
      // What lies under an opaque panel (the kitchen under the loading screen) is not seen.
      if (d.kind != Drawn::Kind::Sparkles && hiddenShare(i, i + 1, drawn_.size()) > kHidden) continue;
      if (d.kind == Drawn::Kind::Words) {
        checkFit(d);
        checkContrast(i);
      }
      checkEdges(d);
      if (d.effect) checkEffect(i);
    }
    return std::move(issues_);
  }

 private:
  void report(LayoutIssue::Kind kind, const Drawn& d, const std::string& what) {
    // One issue of a kind per object: several graphics or screen sizes telling the same thing
    // would only bury the others.
    if (!reported_.insert({d.path, static_cast<int>(kind)}).second) return;
    issues_.push_back({kind, d.path, d.path + ": " + what});
  }

  void collect(GameObject& object, float parentAlpha) {
    if (!object.activeSelf() || object.destroying()) return;
    float alpha = parentAlpha;
    bool dimmed = false;
    bool control = false;
    for (const auto& component : object.components()) {
      if (!component->enabled() || component->destroying()) continue;
      if (auto* group = dynamic_cast<CanvasGroup*>(component.get())) alpha *= group->alpha();
      if (auto* selectable = dynamic_cast<Selectable*>(component.get()))
        dimmed = dimmed || !selectable->isInteractable();
      if (dynamic_cast<Button*>(component.get())) control = true;
    }
    if (alpha > 0.0f && !object.isRoot()) {
      for (const auto& component : object.components()) {
        if (!component->enabled() || component->destroying()) continue;
        if (auto* image = dynamic_cast<Image*>(component.get())) {
          addPicture(object, *image, alpha, dimmed, control);
        } else if (auto* text = dynamic_cast<Text*>(component.get())) {
          addWords(object, *text, alpha, dimmed, control);
        } else if (auto* effect = dynamic_cast<ParticleEffect*>(component.get())) {
          if (effect->isPlaying()) addSparkles(object, control);
        }
      }
    }
    if (object.isRoot() || !masksChildren(object)) {
      for (const auto& child : object.children()) collect(*child, alpha);
      return;
    }
    // The children show only inside the mask (and any mask around it).
    const std::optional<Box> outer = mask_;
    Box inside = worldBounds(object, rectOf(object.size()));
    if (outer) inside = inside.intersect(*outer);
    mask_ = inside;
    for (const auto& child : object.children()) collect(*child, alpha);
    mask_ = outer;
  }

  // Adds a graphic as far as its mask lets it show; one the mask hides wholly is not drawn.
  void keep(Drawn&& d) {
    if (mask_) {
      d.world = d.world.intersect(*mask_);
      d.visible = d.visible.intersect(*mask_);
      if (!(d.world.area() > 0.0f)) return;
    }
    drawn_.push_back(std::move(d));
  }

  Drawn base(GameObject& object, Drawn::Kind kind, bool control) {
    Drawn d;
    d.kind = kind;
    d.object = &object;
    d.path = object.path();
    d.control = control;
    return d;
  }

  bool namedEffect(const GameObject& object) const {
    return std::any_of(options_.effectNames.begin(), options_.effectNames.end(),
                       [&](const std::string& name) {
                         return !name.empty() && object.name().find(name) != std::string::npos;
                       });
  }

  void addPicture(GameObject& object, const Image& image, float alpha, bool dimmed, bool control) {
    const float shade = dimmed ? kDimmed : 1.0f;
    const Color c = image.color();
    Drawn d = base(object, Drawn::Kind::Picture, control);
    d.colour = {c.r * shade, c.g * shade, c.b * shade, c.a * alpha};
    if (!(d.colour.a > 0.0f)) return;
    if (image.fillMethod() != FillMethod::None && !(image.fillAmount() > 0.0f)) return;
    d.sprite = image.sprite();
    d.local = rectOf(object.size());
    if (!d.sprite.empty() && image.preserveAspect() && catalog_) {
      if (const auto natural = catalog_->naturalSize(d.sprite);
          natural && natural->x > 0.0f && natural->y > 0.0f) {
        const Vec2 size = object.size();
        const float aspect = natural->x / natural->y;
        if (size.y > 0.0f && aspect > size.x / size.y) {
          d.local.y0 = -size.x / aspect * 0.5f;
          d.local.y1 = -d.local.y0;
        } else {
          d.local.x0 = -size.y * aspect * 0.5f;
          d.local.x1 = -d.local.x0;
        }
      }
    }
    if (d.local.area() <= 0.0f) return;
    d.world = worldBounds(object, d.local);
    Box shown = d.local;
    if (!d.sprite.empty()) {
      const auto bounds = probe_.spriteBounds(d.sprite);
      // A sprite that cannot be read is drawn as a placeholder over its whole rectangle.
      if (bounds) {
        shown = {d.local.x0 + bounds->x0 * d.local.width(), d.local.y0 + bounds->y0 * d.local.height(),
                 d.local.x0 + bounds->x1 * d.local.width(), d.local.y0 + bounds->y1 * d.local.height()};
      }
    }
    d.visible = worldBounds(object, shown);
    d.effect = namedEffect(object);
    keep(std::move(d));
  }

  void addWords(GameObject& object, const Text& text, float alpha, bool dimmed, bool control) {
    if (text.text().empty() || text.fontSize() <= 0) return;
    const float shade = dimmed ? kDimmed : 1.0f;
    const Color c = text.color();
    Drawn d = base(object, Drawn::Kind::Words, control);
    d.colour = {c.r * shade, c.g * shade, c.b * shade, c.a * alpha};
    if (!(d.colour.a > 0.0f)) return;
    d.text = &text;
    // Where the block lands is measured at the largest screen: the finest layout of the text.
    const float scale = options_.screenScales.empty()
                            ? 1.0f
                            : *std::max_element(options_.screenScales.begin(), options_.screenScales.end());
    const auto block = measure(object, text, scale);
    if (!block) return;
    d.local = blockIn(text, object.size(), block->width, block->height);
    d.world = worldBounds(object, d.local);
    d.visible = d.world;
    keep(std::move(d));
  }

  void addSparkles(GameObject& object, bool control) {
    Drawn d = base(object, Drawn::Kind::Sparkles, control);
    d.local = rectOf(object.size());
    d.world = worldBounds(object, d.local);
    d.visible = d.world;
    d.effect = true;
    keep(std::move(d));
  }

  struct Measured {
    LayoutProbe::TextBlock block;
    float unitsPerPixel = 1.0f;
    float width = 0.0f;  // the block in the object's own units
    float height = 0.0f;
    int pixelSize = 0;
    int wrap = 0;
  };

  // The text as the renderer makes it on a screen of `scale` pixels per design unit: glyphs at the
  // size the object shows them, in quarter steps, wrapped at the box's width.
  std::optional<Measured> measure(const GameObject& object, const Text& text, float scale) {
    const Vec2 lossy = object.lossyScale();
    const float shown = std::fabs(lossy.y);
    const float step = std::max(0.25f, std::round(shown * 4.0f) / 4.0f);
    const float pixelsPerUnit = scale * step;
    const Vec2 size = object.size();
    Measured m;
    m.pixelSize = static_cast<int>(std::lround(static_cast<float>(text.fontSize()) * pixelsPerUnit));
    m.pixelSize = std::clamp(m.pixelSize, 4, 512);
    m.wrap = std::max(1, static_cast<int>(std::lround(size.x * pixelsPerUnit)));
    const auto block = probe_.measureText(text.text(), m.pixelSize, text.bold(), m.wrap);
    if (!block) return std::nullopt;
    m.block = *block;
    m.unitsPerPixel = 1.0f / pixelsPerUnit;
    m.width = static_cast<float>(block->width) * m.unitsPerPixel;
    m.height = static_cast<float>(block->height) * m.unitsPerPixel;
    return m;
  }

  void checkFit(const Drawn& d) {
    const Vec2 size = d.object->size();
    for (float scale : options_.screenScales) {
      const auto m = measure(*d.object, *d.text, scale);
      if (!m) continue;
      const std::string font = d.text->bold() ? ", bold" : "";
      const std::string box =
          format(" in its %.0f x %.0f box (font size %.0f", size.x, size.y, d.text->fontSize()) + font +
          format(") at %.2g pixels a unit", scale);
      if (m->block.splitsWord) {
        report(LayoutIssue::Kind::TextDoesNotFit, d,
               quoted(d.text->text()) + " breaks a word across lines" + box);
        return;
      }
      const float slack = options_.tolerance + m->unitsPerPixel;
      if (m->height > size.y + slack || m->width > size.x + slack) {
        report(LayoutIssue::Kind::TextDoesNotFit, d,
               quoted(d.text->text()) +
                   format(" takes %.0f line(s), %.0f x %.0f units,", m->block.lines, m->width, m->height) +
                   " more than" + box);
        return;
      }
    }
  }

  // What the player sees behind a point of the text: every picture drawn before it there, from
  // the backdrop up, each at the sprite's own colour where the text lies on it.
  Color behind(std::size_t index, Box area) const {
    Color colour = options_.backdrop;
    const Vec2 centre = area.centre();
    for (std::size_t i = 0; i < index; ++i) {
      const Drawn& p = drawn_[i];
      if (p.kind != Drawn::Kind::Picture || !p.world.contains(centre)) continue;
      Color seen{p.colour.r, p.colour.g, p.colour.b, p.colour.a};
      if (!p.sprite.empty()) {
        const auto average = probe_.spriteColour(p.sprite, unitArea(p, area));
        if (!average) continue;
        seen = {seen.r * average->r, seen.g * average->g, seen.b * average->b, seen.a * average->a};
      }
      colour = over(colour, seen, std::clamp(seen.a, 0.0f, 1.0f));
    }
    return colour;
  }

  // A screen box as a part of a picture's unit square.
  static LayoutProbe::UnitRect unitArea(const Drawn& picture, Box area) {
    const Box clipped = area.intersect(picture.world);
    const Vec2 a = picture.object->worldToLocal({clipped.x0, clipped.y0});
    const Vec2 b = picture.object->worldToLocal({clipped.x1, clipped.y1});
    const Box& l = picture.local;
    auto u = [&](float x) { return std::clamp((x - l.x0) / l.width(), 0.0f, 1.0f); };
    auto v = [&](float y) { return std::clamp((y - l.y0) / l.height(), 0.0f, 1.0f); };
    LayoutProbe::UnitRect r{std::min(u(a.x), u(b.x)), std::min(v(a.y), v(b.y)), std::max(u(a.x), u(b.x)),
                            std::max(v(a.y), v(b.y))};
    if (r.x1 <= r.x0 || r.y1 <= r.y0) {
      // A box too thin to average over: the sprite's colour at its centre line.
      const float cx = (r.x0 + r.x1) * 0.5f, cy = (r.y0 + r.y1) * 0.5f;
      r = {std::max(0.0f, cx - 0.01f), std::max(0.0f, cy - 0.01f), std::min(1.0f, cx + 0.01f),
           std::min(1.0f, cy + 0.01f)};
    }
    return r;
  }

  void checkContrast(std::size_t index) {
    const Drawn& d = drawn_[index];
    if (d.colour.a < kReadableAlpha) return;
    const Color back = behind(index, d.world);
    const Color ink = over(back, d.colour, std::clamp(d.colour.a, 0.0f, 1.0f));
    const double ratio = contrastRatio(ink, back);
    if (ratio + 1e-9 < options_.minContrast) {
      report(LayoutIssue::Kind::LowContrast, d,
             quoted(d.text->text()) + " in " + hex(ink) + " on " + hex(back) +
                 format(" has a contrast of %.2f:1, below %.1f:1", ratio, options_.minContrast));
    }
  }

  void checkEdges(const Drawn& d) {
    const Box& b = d.visible;
    const float t = options_.tolerance;
    const bool onScreen =
        b.x1 > -kHalfWidth + t && b.x0 < kHalfWidth - t && b.y1 > -kHalfHeight + t && b.y0 < kHalfHeight - t;
    if (!onScreen) return;  // wholly off the screen: not shown, not cut
    // A backdrop covers the whole screen and is meant to run past it.
    if (b.x0 <= -kHalfWidth + t && b.x1 >= kHalfWidth - t && b.y0 <= -kHalfHeight + t &&
        b.y1 >= kHalfHeight - t)
      return;
    std::string edges;
    auto add = [&](const char* edge) { edges += edges.empty() ? edge : std::string(" and ") + edge; };
    if (b.x0 < -kHalfWidth - t) add("left");
    if (b.x1 > kHalfWidth + t) add("right");
    if (b.y1 > kHalfHeight + t) add("top");
    if (b.y0 < -kHalfHeight - t) add("bottom");
    if (edges.empty() || listedPath(d.path, options_.bleeds)) return;
    report(LayoutIssue::Kind::CutByEdge, d,
           "cut by the " + edges + " edge of the screen" +
               format(" (drawn over x %.0f .. %.0f, y %.0f .. %.0f of -540 .. 540, -960 .. 960)", b.x0, b.x1,
                      b.y0, b.y1));
  }

  static std::string nameOf(const Drawn& d) {
    if (d.kind == Drawn::Kind::Words) return "the text " + quoted(d.text->text()) + " of " + d.path;
    return "the button " + d.path;
  }

  void checkEffect(std::size_t index) {
    const Drawn& e = drawn_[index];
    std::set<const GameObject*> seen;
    for (std::size_t i = 0; i < index; ++i) {
      const Drawn& d = drawn_[i];
      const bool target = d.kind == Drawn::Kind::Words || (d.control && d.kind == Drawn::Kind::Picture);
      if (!target || isUnder(e.object, d.object) || isUnder(d.object, e.object)) continue;
      const Box overlap = e.visible.intersect(d.visible);
      const float t = options_.tolerance;
      if (overlap.width() <= t || overlap.height() <= t) continue;
      if (hiddenShare(i, i + 1, index) > kLowerLayer) continue;
      if (!seen.insert(d.object).second) continue;
      issues_.push_back({LayoutIssue::Kind::EffectOverText, e.path,
                         e.path + ": an effect drawn over " + nameOf(d) + "; it should sit behind it"});
    }
  }

  // How much of drawable `index` the pictures drawn from `from` to `to` hide, by their opacity
  // where they lie over it; `topmost` names the last that hides a noticeable part.
  float hiddenShare(std::size_t index, std::size_t from, std::size_t to,
                    std::string* topmost = nullptr) const {
    const Drawn& d = drawn_[index];
    const float area = d.visible.area();
    if (area <= 0.0f) return 0.0f;
    float clear = 1.0f;
    for (std::size_t i = from; i < to; ++i) {
      const Drawn& p = drawn_[i];
      // What else must stay in sight (the hand pointing at a target) is meant to be there.
      if (p.kind != Drawn::Kind::Picture || isUnder(p.object, d.object) ||
          listedPath(p.path, options_.keepUncovered))
        continue;
      const Box overlap = p.visible.intersect(d.visible);
      if (overlap.width() <= 0.0f || overlap.height() <= 0.0f) continue;
      float opacity = p.colour.a;
      if (!p.sprite.empty()) {
        const auto average = probe_.spriteColour(p.sprite, unitArea(p, overlap));
        if (!average) continue;
        opacity *= average->a;
      }
      const float share = std::clamp(opacity, 0.0f, 1.0f) * overlap.area() / area;
      if (share > 0.05f && topmost) *topmost = p.path;
      clear *= 1.0f - share;
    }
    return 1.0f - clear;
  }

  void checkCovered(std::size_t index) {
    std::string topmost;
    const float covered = hiddenShare(index, index + 1, drawn_.size(), &topmost);
    if (covered > 0.5f) {
      report(LayoutIssue::Kind::Covered, drawn_[index],
             format("%.0f%% hidden under later pictures", covered * 100.0f) + ", the topmost " + topmost);
    }
  }

  World& world_;
  LayoutProbe& probe_;
  const LayoutOptions& options_;
  SpriteCatalog* catalog_ = nullptr;
  std::vector<Drawn> drawn_;
  std::optional<Box> mask_;  // where the graphics being collected can show
  std::vector<LayoutIssue> issues_;
  std::set<std::pair<std::string, int>> reported_;
};

}  // namespace

std::vector<LayoutIssue> checkLayout(World& world, LayoutProbe& probe, const LayoutOptions& options) {
  return Checker(world, probe, options).run();
}

std::string describe(const std::vector<LayoutIssue>& issues) {
  std::string out;
  for (const auto& issue : issues) out += issue.message + "\n";
  return out;
}

double contrastRatio(Color a, Color b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace engine::testing
