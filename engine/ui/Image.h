#pragma once

#include <filesystem>
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

// How an image is cut by its fill amount.
enum class FillMethod {
  None = 0,        // drawn whole
  Horizontal = 1,  // fillOrigin 0: from the left, 1: from the right
  Vertical = 2,    // fillOrigin 0: from the bottom, 1: from the top
  Radial360 = 3,   // fillOrigin 0 bottom, 1 right, 2 top, 3 left; swept as fillClockwise says
};

// A sprite drawn in the object's rectangle. A sprite is named by its path below assets/sprites/
// without extension ("kitchen/egg"); empty draws a plain rectangle of the colour.
// Fields: sprite, color, fillAmount, fillMethod (int, FillMethod), fillOrigin, fillClockwise,
// raycastTarget, preserveAspect, effect.
//
// Instead of a sprite an image can show a picture file that the game got at run time (a PNG in
// the data folder, say a downloaded advert): set with setPictureFile, it is not part of the scene.
// The front end reads it with engine::PictureFile's checks; a file that fails them draws nothing.
class Image : public Graphic {
 public:
  const std::string& sprite() const { return sprite_; }
  // Also drops a picture file, so the sprite shows.
  void setSprite(const std::string& sprite) {
    sprite_ = sprite;
    pictureFile_.clear();
  }

  // The run-time picture drawn in place of the sprite; empty: none.
  const std::filesystem::path& pictureFile() const { return pictureFile_; }
  void setPictureFile(std::filesystem::path file) { pictureFile_ = std::move(file); }

  // 0..1; values outside are clamped (NaN reads as 0).
  float fillAmount() const { return fillAmount_; }
  void setFillAmount(float amount);
  FillMethod fillMethod() const { return fillMethod_; }
  void setFillMethod(FillMethod method) { fillMethod_ = method; }
  int fillOrigin() const { return fillOrigin_; }
  void setFillOrigin(int origin) { fillOrigin_ = origin; }
  bool fillClockwise() const { return fillClockwise_; }
  void setFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }

  // Whether the image makes its object a tap target (default true).
  bool raycastTarget() const { return raycastTarget_; }
  void setRaycastTarget(bool on) { raycastTarget_ = on; }
  // Draw the sprite letterboxed inside the rectangle instead of stretched.
  bool preserveAspect() const { return preserveAspect_; }
  void setPreserveAspect(bool on) { preserveAspect_ = on; }

  // A named sprite effect the front end applies ("fire", "liquid"); empty: none.
  const std::string& effect() const { return effect_; }
  void setEffect(const std::string& effect) { effect_ = effect; }
  bool hasEffect() const { return !effect_.empty(); }

  // Sets the object's size to the sprite's natural size (from the world's SpriteCatalog service).
  // False, with the size unchanged, when there is no sprite, no catalog or no known size.
  bool setNativeSize();
  // Scene-callable form of setNativeSize.
  void applyNativeSize() { setNativeSize(); }

  bool receivesTaps() const override { return enabled() && raycastTarget_; }
  void visitFields(FieldVisitor& v) override;

 private:
  std::string sprite_;
  std::filesystem::path pictureFile_;
  float fillAmount_ = 1.0f;
  FillMethod fillMethod_ = FillMethod::None;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  bool raycastTarget_ = true;
  bool preserveAspect_ = false;
  std::string effect_;
};

}  // namespace engine
