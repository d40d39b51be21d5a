/*
 * Registers Image and its scene-callable methods, and holds the parts of it that check a value or
 * need the world.
 */
#include "engine/ui/Image.h"

#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/SpriteCatalog.h"

namespace engine {

PANQUETTE_REGISTER_COMPONENT(Image);
PANQUETTE_REGISTER_METHOD(Image, setSprite);
PANQUETTE_REGISTER_METHOD(Image, applyNativeSize);
PANQUETTE_REGISTER_METHOD(Image, setEffect);

namespace {
float clamp01(float v) { return v >= 0.0f ? (v <= 1.0f ? v : 1.0f) : 0.0f; }  // NaN -> 0
}  // namespace

void Image::setFillAmount(float amount) { fillAmount_ = clamp01(amount); }

bool Image::setNativeSize() {
  if (sprite_.empty()) return false;
  SpriteCatalog* catalog = world().service<SpriteCatalog>();
  // Only a missing catalog is logged; an empty sprite name or an unknown size just returns false.
  if (!catalog) {
    logError("no sprite catalog: cannot size ", gameObject().path(), " to sprite '", sprite_, "'");
    return false;
  }
  const auto size = catalog->naturalSize(sprite_);
  if (!size) return false;
  gameObject().setSize(*size);
  return true;
}

void Image::visitFields(FieldVisitor& v) {
  v("sprite", sprite_);
  Graphic::visitFields(v);
  v("fillAmount", fillAmount_);
  // The visitor may write the field directly, past setFillAmount, so the range is enforced again
  // here.
  fillAmount_ = clamp01(fillAmount_);
  v("fillMethod", fillMethod_);
  if (fillMethod_ < FillMethod::None || fillMethod_ > FillMethod::Radial360) {
    logError("Image: fillMethod ", static_cast<int>(fillMethod_), " is not 0..3; drawn unfilled");
    fillMethod_ = FillMethod::None;
  }
  v("fillOrigin", fillOrigin_);
  v("fillClockwise", fillClockwise_);
  v("raycastTarget", raycastTarget_);
  v("preserveAspect", preserveAspect_);
  v("effect", effect_);
}

}  // namespace engine
