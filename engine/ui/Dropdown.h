#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/ValueEventList.h"

namespace engine {

// A choice among text options. A tap on an interactable dropdown opens its list; while open, the
// list holds the input capture and the next tap anywhere either picks the option row under it or
// closes the list. The rows are drawn below the dropdown's rectangle, each as wide and as tall as
// it: row i's centre is at local (0, -(i + 1) * height).
// Fields: interactable, options (list of strings), value (index, clamped to the options),
// captionText (link to the Text showing the chosen option), onValueChanged (IntEvent).
class Dropdown : public Selectable {
 public:
  const std::vector<std::string>& options() const { return options_; }
  // Replaces the options; the value is clamped to them without running onValueChanged.
  void setOptions(std::vector<std::string> options);
  void addOption(const std::string& option);
  void clearOptions() { setOptions({}); }

  // 0..options-1 (0 while there are none).
  int value() const { return value_; }
  // Clamps, and runs onValueChanged when the value changed.
  void setValue(int value);
  void setValueWithoutNotify(int value);
  // The chosen option's text; empty with no options.
  std::string selectedText() const;

  Ref<Text> captionText() const { return captionText_; }
  void setCaptionText(Ref<Text> caption);

  bool isExpanded() const { return expanded_; }
  void show();
  void hide();
  // The option row under a world point while expanded, or -1.
  int optionIndexAt(Vec2 worldPoint) const;
  // Picks an option as the player does (interactable only): sets the value and closes the list.
  void select(int index);

  IntEvent& onValueChanged() { return onValueChanged_; }

  void awake() override { refreshCaption(); }
  void onDisable() override { hide(); }
  void onDestroy() override { hide(); }
  void onTap(const TapEvent& event) override;
  void visitFields(FieldVisitor& v) override;

 private:
  int clamped(int value) const;
  void assign(int value, bool notify);
  void refreshCaption();

  std::vector<std::string> options_;
  int value_ = 0;
  Ref<Text> captionText_;
  IntEvent onValueChanged_;
  bool expanded_ = false;
};

}  // namespace engine
