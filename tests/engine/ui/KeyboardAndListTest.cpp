// Typing into the field being edited, and a dropdown's rows drawn while its list is open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Dropdown.h"
#include "engine/ui/DropdownRows.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace engine::test {
namespace {

TEST(KeyboardTest, TypingGoesToTheLastTappedFieldUntilItsEditingEnds) {
  UiWorld u;
  auto& first = u.image("First", {0, 200}, {400, 100}).addComponent<InputField>();
  auto& second = u.image("Second", {0, 0}, {400, 100}).addComponent<InputField>();
  u.image("Button", {0, -300}, {400, 100});
  std::vector<std::string> ended;
  first.onEndEdit().addListener([&](const std::string& t) { ended.push_back("first:" + t); });
  second.onEndEdit().addListener([&](const std::string& t) { ended.push_back("second:" + t); });

  const auto type = [&](const std::string& text) {
    u.input.typeText(text);
    u.world.tick(1.0f / 60.0f);
  };
  const auto key = [&](InputSystem::EditKey k) {
    u.input.pressEditKey(k);
    u.world.tick(1.0f / 60.0f);
  };

  type("lost");  // nothing is being edited
  u.tap({0, 200});
  type("ab");
  type("\xC3\xA9");
  key(InputSystem::EditKey::Backspace);
  EXPECT_EQ(first.text(), "ab");
  EXPECT_EQ(u.input.focusedField(), &first);

  u.tap({0, 0});  // the other field: the first one's editing ends
  EXPECT_FALSE(first.isFocused());
  type("cd");
  key(InputSystem::EditKey::Enter);
  EXPECT_EQ(second.text(), "cd");
  EXPECT_EQ(u.input.focusedField(), nullptr);
  type("x");
  EXPECT_EQ(second.text(), "cd");

  u.tap({0, 200});
  u.tap({0, -300});  // anything else ends editing too
  type("y");
  EXPECT_EQ(first.text(), "ab");
  EXPECT_EQ(ended, (std::vector<std::string>{"first:ab", "second:cd", "first:ab"}));
}

// The field's text shows the caret only while the field is being edited: after the text, or where
// typing starts while the placeholder shows. Focus moving on, Enter and a disabled field take it away.
TEST(KeyboardTest, TheCaretFollowsTheFieldBeingEdited) {
  UiWorld u;
  GameObject& firstObject = u.image("First", {0, 200}, {400, 100});
  auto& firstText = firstObject.addComponent<Text>();
  auto& first = firstObject.addComponent<InputField>();
  first.setPlaceholder("Your e-mail address");
  first.setTextComponent(Ref<Text>(firstText));
  GameObject& secondObject = u.image("Second", {0, 0}, {400, 100});
  auto& secondText = secondObject.addComponent<Text>();
  auto& second = secondObject.addComponent<InputField>();
  second.setTextComponent(Ref<Text>(secondText));
  const auto frame = [&] { u.world.tick(1.0f / 60.0f); };

  EXPECT_EQ(firstText.caret(), Text::Caret::None);
  u.tap({0, 200});
  EXPECT_EQ(firstText.caret(), Text::Caret::AtStart) << "before the placeholder";
  u.input.typeText("a");
  frame();
  EXPECT_EQ(firstText.caret(), Text::Caret::AtEnd);
  u.input.pressEditKey(InputSystem::EditKey::Backspace);
  frame();
  EXPECT_EQ(firstText.caret(), Text::Caret::AtStart);

  u.tap({0, 0});
  EXPECT_EQ(firstText.caret(), Text::Caret::None);
  EXPECT_EQ(secondText.caret(), Text::Caret::AtStart);
  u.input.pressEditKey(InputSystem::EditKey::Enter);
  frame();
  EXPECT_EQ(secondText.caret(), Text::Caret::None);

  u.tap({0, 0});
  second.setEnabled(false);
  EXPECT_EQ(secondText.caret(), Text::Caret::None);
  // A field given another text takes its caret along.
  second.setEnabled(true);
  second.focus();
  second.setTextComponent(Ref<Text>(firstText));
  EXPECT_EQ(secondText.caret(), Text::Caret::None);
  EXPECT_EQ(firstText.caret(), Text::Caret::AtStart);
}

TEST(DropdownRowsTest, RowsShowTheOptionsBelowTheDropdownOnlyWhileItsListIsOpen) {
  UiWorld u;
  GameObject& object = u.image("Subject", {0, 0}, {400, 100});
  auto& dropdown = object.addComponent<Dropdown>();
  dropdown.setOptions({"zero", "one", "two"});
  GameObject& list = u.object("List", {0, 0}, {10, 10});
  GameObject& row = u.object("Row", {0, 0}, {10, 10}, &list);
  u.object("Label", {}, {300, 80}, &row).addComponent<Text>();
  row.setActive(false);
  auto& rows = list.addComponent<DropdownRows>();
  rows.dropdown = Ref<Dropdown>(&dropdown);
  rows.row = Ref<GameObject>(&row);
  u.world.tick(1.0f / 60.0f);
  EXPECT_TRUE(rows.rows().empty());

  u.tap({0, 0});
  ASSERT_EQ(rows.rows().size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    GameObject& shown = *rows.rows()[i];
    EXPECT_TRUE(shown.activeInHierarchy());
    EXPECT_EQ(shown.child(0)->getComponent<Text>()->text(), dropdown.options()[i]);
    // Where the dropdown takes the tap for option i.
    EXPECT_EQ(dropdown.optionIndexAt(shown.position()), static_cast<int>(i));
    EXPECT_EQ(shown.size().x, 400.0f);
  }
  u.tap({0, -300});  // row 2
  EXPECT_EQ(dropdown.value(), 2);
  EXPECT_TRUE(rows.rows().empty());
}

}  // namespace
}  // namespace engine::test
