/*
 * Hands the text component's fields to a visitor and checks text, alignment and outlineWidth
 * straight after each is visited, so a bad value is logged and replaced while the visit carries
 * on.
 */
#include "engine/ui/Text.h"

#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Utf8.h"

namespace engine {

PANQUETTE_REGISTER_COMPONENT(Text);
PANQUETTE_REGISTER_METHOD(Text, setText);

void Text::setText(const std::string& text) { text_ = Utf8::valid(text) ? text : Utf8::sanitize(text); }

void Text::visitFields(FieldVisitor& v) {
  v("text", text_);
  if (!Utf8::valid(text_)) {
    logError("Text: text is not valid UTF-8; bad bytes replaced");
    text_ = Utf8::sanitize(text_);
  }
  v("fontSize", fontSize_);
  Graphic::visitFields(v);
  v("alignment", alignment_);
  // A number outside the enum would break the row and column arithmetic: 9 gives a vertical
  // alignment of 1 - 9 / 3 = -2, below the bottom row.
  if (alignment_ < TextAlignment::TopLeft || alignment_ > TextAlignment::BottomRight) {
    logError("Text: alignment ", static_cast<int>(alignment_), " is not 0..8; centred");
    alignment_ = TextAlignment::MiddleCenter;
  }
  v("bold", bold_);
  v("outlineColor", outlineColor_);
  v("outlineWidth", outlineWidth_);
  if (outlineWidth_ < 0.0f) {
    logError("Text: outlineWidth ", outlineWidth_, " is negative; no outline");
    outlineWidth_ = 0.0f;
  }
}

}  // namespace engine
