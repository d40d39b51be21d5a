#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/ValueEventList.h"

namespace engine {

// A single text field the player types into. The front end (keyboard) calls insert, deleteBackward
// and endEdit while the field is focused; a tap on an interactable field focuses it. Text is
// UTF-8; the character limit counts code points. While focused, its Text shows the caret.
// Fields: interactable, text, placeholder, characterLimit (0: none), textComponent (link to the Text
// that shows the field: it gets displayText()), onValueChanged (StringEvent), onEndEdit (StringEvent).
class InputField : public Selectable {
 public:
  const std::string& text() const { return text_; }
  // Sets the text, cut to the character limit (never inside a character; ill-formed bytes are
  // replaced), and runs onValueChanged when it changed.
  void setText(const std::string& text);
  void setTextWithoutNotify(const std::string& text);
  const std::string& placeholder() const { return placeholder_; }
  void setPlaceholder(const std::string& placeholder);
  // What the field shows: the text, or the placeholder while the text is empty.
  const std::string& displayText() const { return text_.empty() ? placeholder_ : text_; }

  int characterLimit() const { return characterLimit_; }
  // Also cuts the current text to the new limit (with onValueChanged when it shrank).
  void setCharacterLimit(int limit);

  Ref<Text> textComponent() const { return textComponent_; }
  void setTextComponent(Ref<Text> text);

  // Typing: appends as much of `typed` as the limit allows; removes the last character.
  // Both do nothing unless the field is interactable.
  void insert(const std::string& typed);
  void deleteBackward();

  bool isFocused() const { return focused_; }
  void focus();
  // Ends editing: unfocuses and runs onEndEdit with the text (only when focused).
  void endEdit();

  StringEvent& onValueChanged() { return onValueChanged_; }
  StringEvent& onEndEdit() { return onEndEdit_; }

  void awake() override { refreshTextComponent(); }
  void onDisable() override;
  void onTap(const TapEvent&) override { focus(); }
  void visitFields(FieldVisitor& v) override;

 private:
  std::string limited(const std::string& text) const;
  void assign(std::string text, bool notify);
  void refreshTextComponent();

  std::string text_;
  std::string placeholder_;
  int characterLimit_ = 0;
  Ref<Text> textComponent_;
  StringEvent onValueChanged_;
  StringEvent onEndEdit_;
  bool focused_ = false;
};

}  // namespace engine
