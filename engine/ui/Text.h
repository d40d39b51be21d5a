#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

// Where text sits in its rectangle: row (top, middle, bottom) times column (left, centre, right).
enum class TextAlignment {
  TopLeft = 0,
  TopCenter = 1,
  TopRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  BottomLeft = 6,
  BottomCenter = 7,
  BottomRight = 8,
};

// A line or paragraph of text drawn in the object's rectangle (wrapped to its width).
// Fields: text, fontSize (design units, the line height), color, alignment (int, TextAlignment),
// bold, outlineColor and outlineWidth (a rim drawn around the glyphs, in the text's own units; 0,
// the default, draws none). Text takes no taps: a label over a button lets the tap through to the
// button.
class Text : public Graphic {
 public:
  const std::string& text() const { return text_; }
  // Ill-formed UTF-8 is replaced (U+FFFD) so the front end always gets drawable text.
  void setText(const std::string& text);
  int fontSize() const { return fontSize_; }
  void setFontSize(int size) { fontSize_ = size; }
  TextAlignment alignment() const { return alignment_; }
  void setAlignment(TextAlignment alignment) { alignment_ = alignment; }
  // -1 left, 0 centre, 1 right; and -1 bottom, 0 middle, 1 top.
  int horizontalAlignment() const { return static_cast<int>(alignment_) % 3 - 1; }
  int verticalAlignment() const { return 1 - static_cast<int>(alignment_) / 3; }
  bool bold() const { return bold_; }
  void setBold(bool bold) { bold_ = bold; }
  // The rim keeps light text readable on light ground (yellow on cream, white over a sky).
  Color outlineColor() const { return outlineColor_; }
  void setOutlineColor(Color color) { outlineColor_ = color; }
  float outlineWidth() const { return outlineWidth_; }
  // Negative widths draw no rim.
  void setOutlineWidth(float width) { outlineWidth_ = width > 0.0f ? width : 0.0f; }
  bool hasOutline() const { return outlineWidth_ > 0.0f && outlineColor_.a > 0.0f; }

  // The typing caret of a focused text field, which the front end draws blinking: after the text,
  // or, while the text shows the field's placeholder, where typing starts. Set by InputField, not
  // by scenes.
  enum class Caret { None, AtEnd, AtStart };
  Caret caret() const { return caret_; }
  void setCaret(Caret caret) { caret_ = caret; }

  void visitFields(FieldVisitor& v) override;

 private:
  std::string text_;
  int fontSize_ = 40;
  TextAlignment alignment_ = TextAlignment::MiddleCenter;
  bool bold_ = false;
  Color outlineColor_ = Color::black();
  float outlineWidth_ = 0.0f;
  Caret caret_ = Caret::None;
};

}  // namespace engine
