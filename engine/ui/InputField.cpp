/*
 * Holds an input field's text and its focus. The setters and typing run new text through limited,
 * which makes it valid and cuts it, then through assign, which stores it, updates the linked Text
 * and reports the change. Focus is kept twice, as a flag here and as a link in InputSystem, so
 * focus and endEdit update both.
 */
#include "engine/ui/InputField.h"

#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/InputSystem.h"
#include "engine/ui/Utf8.h"

namespace engine {

PANQUETTE_REGISTER_COMPONENT(InputField);
PANQUETTE_REGISTER_METHOD(InputField, setText);

std::string InputField::limited(const std::string& text) const {
  std::string clean = Utf8::valid(text) ? text : Utf8::sanitize(text);
  // Repaired first, so the cut counts well-formed characters. With limit 3, "abcd" becomes "abc";
  // 0 means no cut.
  if (characterLimit_ > 0) clean = Utf8::truncate(clean, static_cast<std::size_t>(characterLimit_));
  return clean;
}

void InputField::assign(std::string text, bool notify) {
  // Typing into a full field ends here: at limit 3, "abc" plus "d" is cut back to "abc", and no
  // event runs.
  if (text == text_) return;
  text_ = std::move(text);
  refreshTextComponent();
  if (notify) onValueChanged_.invoke(text_, eventContext(*this, "onValueChanged"));
}

void InputField::setText(const std::string& text) { assign(limited(text), true); }

void InputField::setTextWithoutNotify(const std::string& text) { assign(limited(text), false); }

void InputField::setPlaceholder(const std::string& placeholder) {
  placeholder_ = Utf8::sanitize(placeholder);
  refreshTextComponent();
}

void InputField::setCharacterLimit(int limit) {
  characterLimit_ = limit < 0 ? 0 : limit;
  assign(limited(text_), true);
}

void InputField::setTextComponent(Ref<Text> text) {
  // refreshTextComponent reaches only the current link, so the old Text would keep its caret.
  if (Text* previous = textComponent_.get(); previous && previous != text.get())
    previous->setCaret(Text::Caret::None);
  textComponent_ = text;
  refreshTextComponent();
}

void InputField::insert(const std::string& typed) {
  if (!isInteractable()) return;
  assign(limited(text_ + typed), true);
}

void InputField::deleteBackward() {
  if (!isInteractable() || text_.empty()) return;
  assign(Utf8::dropLast(text_), true);
}

void InputField::focus() {
  if (!isInteractable()) return;
  // Set before input->focus, which may run the previous field's onEndEdit: its handlers then
  // already find this field focused.
  focused_ = true;
  if (auto* input = world().system<InputSystem>()) input->focus(*this);
  refreshTextComponent();
}

void InputField::endEdit() {
  if (!focused_) return;
  // Cleared before the event, so a handler that calls endEdit again returns at once.
  focused_ = false;
  if (auto* input = world().system<InputSystem>()) input->releaseFocus(*this);
  refreshTextComponent();
  onEndEdit_.invoke(text_, eventContext(*this, "onEndEdit"));
}

// Drops the focus without running onEndEdit. InputSystem's link may remain, but focusedField()
// checks isFocused() and ignores it.
void InputField::onDisable() {
  focused_ = false;
  refreshTextComponent();
}

void InputField::refreshTextComponent() {
  Text* shown = textComponent_.get();
  if (!shown) return;
  shown->setText(displayText());
  shown->setCaret(!focused_ ? Text::Caret::None
                            : (text_.empty() ? Text::Caret::AtStart : Text::Caret::AtEnd));
}

void InputField::visitFields(FieldVisitor& v) {
  Selectable::visitFields(v);
  v("text", text_);
  v("placeholder", placeholder_);
  v("characterLimit", characterLimit_);
  // The limit is visited after the text, so the text is cut only once both are known.
  if (characterLimit_ < 0) {
    logError("InputField: characterLimit ", characterLimit_, " is negative; no limit");
    characterLimit_ = 0;
  }
  // Authored text obeys the same rules as typed text.
  text_ = limited(text_);
  placeholder_ = Utf8::sanitize(placeholder_);
  v("textComponent", textComponent_);
  v("onValueChanged", onValueChanged_);
  v("onEndEdit", onEndEdit_);
}

}  // namespace engine
