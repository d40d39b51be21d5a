/*
 * Drives the input field, dropdown, scrollbar and scroll view through their setters and through
 * taps, and checks the value, the events and what is shown. The widgets share a pattern: a value
 * from outside is first brought into range, and listeners hear of it only if the stored value
 * changed. Several tests therefore collect events in a vector and compare it at the end, which
 * also proves that the calls in between stayed silent. Expected positions follow from objects
 * being placed by their centre, with y pointing up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace engine {
namespace {

using test::UiWorld;

// "a", "é" (2 bytes), "€" (3 bytes), "😀" (4 bytes), "b".
const std::string kMixed =
    "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"
    "b";

// A limit of 0 means no limit. Otherwise it counts code points, not bytes: limit 3 on kMixed keeps
// 1 + 2 + 3 = 6 bytes. A replacement character counts as one, so a cut-off four-byte sequence fits
// within limit 2.
TEST(InputFieldTest, CharacterLimitCutsByCodePointsNeverInsideOne) {
  struct Case {
    int limit;
    std::string text;
    std::string expected;
  };
  const Case cases[] = {
      {0, kMixed, kMixed},
      {1, kMixed, "a"},
      {2, kMixed, "a\xC3\xA9"},
      {3, kMixed, "a\xC3\xA9\xE2\x82\xAC"},
      {4, kMixed, "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
      {5, kMixed, kMixed},
      {3, "ab", "ab"},
      // Ill-formed bytes never reach the field: each bad sequence becomes one U+FFFD.
      {0, "a\xE2\x82z\xFF", "a\xEF\xBF\xBDz\xEF\xBF\xBD"},
      {2, "\xF0\x9F\x98", "\xEF\xBF\xBD"},
  };
  UiWorld u;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.limit);
    auto& field = u.object("Field").addComponent<InputField>();
    field.setCharacterLimit(c.limit);
    field.setText(c.text);
    EXPECT_EQ(field.text(), c.expected);
    EXPECT_TRUE(Utf8::valid(field.text()));
  }
  EXPECT_EQ(Utf8::length(kMixed), 5u);
  // One more than the code points, because the emoji lies above U+FFFF and takes two UTF-16 units.
  EXPECT_EQ(Utf8::utf16Length(kMixed), 6u);
}

TEST(InputFieldTest, TypingEventsAndTheShownText) {
  UiWorld u;
  GameObject& object = u.image("Message");
  auto& shown = u.object("Shown").addComponent<Text>();
  auto& field = object.addComponent<InputField>();
  field.setPlaceholder("Type here");
  field.setTextComponent(shown);
  field.setCharacterLimit(3);
  std::vector<std::string> changes, ends;
  field.onValueChanged().addListener([&](const std::string& t) { changes.push_back(t); });
  field.onEndEdit().addListener([&](const std::string& t) { ends.push_back(t); });
  EXPECT_EQ(shown.text(), "Type here");

  u.tap({0, 0});
  EXPECT_TRUE(field.isFocused());
  field.insert("a\xC3\xA9");
  // Two of the three places are taken, so the euro sign goes in and the emoji is dropped. The
  // insert still counts as one change.
  field.insert("\xE2\x82\xAC\xF0\x9F\x98\x80");  // only the first character fits
  field.insert("x");                             // full: no change, no event
  EXPECT_EQ(field.text(), "a\xC3\xA9\xE2\x82\xAC");
  EXPECT_EQ(shown.text(), field.text());
  field.deleteBackward();
  EXPECT_EQ(field.text(), "a\xC3\xA9");
  field.setText("a\xC3\xA9");  // unchanged: no event
  field.endEdit();
  field.endEdit();  // no longer focused
  // One entry each for the first insert, the shortened insert and the deletion.
  EXPECT_EQ(changes, (std::vector<std::string>{"a\xC3\xA9", "a\xC3\xA9\xE2\x82\xAC", "a\xC3\xA9"}));
  EXPECT_EQ(ends, (std::vector<std::string>{"a\xC3\xA9"}));

  field.setText("");
  EXPECT_EQ(shown.text(), "Type here");
  // Once the field is not interactable, neither an insert nor a tap has an effect.
  field.setInteractable(false);
  field.insert("z");
  u.tap({0, 0});
  EXPECT_EQ(field.text(), "");
  EXPECT_FALSE(field.isFocused());
}

TEST(DropdownTest, ValueIsClampedToTheOptions) {
  UiWorld u;
  auto& caption = u.object("Caption").addComponent<Text>();
  auto& dropdown = u.object("Subject").addComponent<Dropdown>();
  dropdown.setCaptionText(caption);
  std::vector<int> changes;
  dropdown.onValueChanged().addListener([&](const int& v) { changes.push_back(v); });

  EXPECT_EQ(dropdown.value(), 0);
  EXPECT_EQ(dropdown.selectedText(), "");
  // The 3 is not kept for later either: setting the options below raises no event.
  dropdown.setValue(3);  // no options: stays 0
  dropdown.setOptions({"-- Select --", "Bug", "Idea"});
  dropdown.setValue(5);
  EXPECT_EQ(dropdown.value(), 2);
  EXPECT_EQ(caption.text(), "Idea");
  dropdown.setValue(-4);
  EXPECT_EQ(dropdown.value(), 0);
  dropdown.setValue(2);
  dropdown.setOptions({"only"});  // shrinking clamps without an event
  EXPECT_EQ(dropdown.value(), 0);
  EXPECT_EQ(caption.text(), "only");
  // The events carry the clamped values: 5 arrives as 2 and -4 as 0. The last 2 is from
  // setValue(2), before the options shrink.
  EXPECT_EQ(changes, (std::vector<int>{2, 0, 2}));
}

TEST(DropdownTest, TapOpensTheListAndTheNextTapPicksARowOrCloses) {
  UiWorld u;
  u.image("Behind", {0, -300}, {1000, 1000});  // would take taps if the list let them through
  GameObject& object = u.image("Subject", {0, 0}, {400, 100});
  auto& dropdown = object.addComponent<Dropdown>();
  dropdown.setOptions({"zero", "one", "two"});

  u.tap({0, 0});
  ASSERT_TRUE(dropdown.isExpanded());
  // The rows hang below the dropdown, each as tall as it is. The dropdown spans y 50 to -50, so
  // row 0 runs to -150, row 1 to -250 and row 2 to -350, and -351 is past the end. Half the width
  // is 200, so x = 201 is outside.
  EXPECT_EQ(dropdown.optionIndexAt({0, -100}), 0);
  EXPECT_EQ(dropdown.optionIndexAt({0, -340}), 2);
  EXPECT_EQ(dropdown.optionIndexAt({0, -351}), -1);
  EXPECT_EQ(dropdown.optionIndexAt({201, -100}), -1);
  u.tap({150, -190});  // row 1
  EXPECT_FALSE(dropdown.isExpanded());
  EXPECT_EQ(dropdown.value(), 1);
  // An open list captures input so that it sees taps anywhere. Closing has to release the capture,
  // or later taps would keep going to the dropdown.
  EXPECT_EQ(u.input.captured(), nullptr);

  u.tap({0, 0});
  u.tap({0, 600});  // outside: closes, value kept
  EXPECT_FALSE(dropdown.isExpanded());
  EXPECT_EQ(dropdown.value(), 1);

  u.tap({0, 0});
  object.setActive(false);  // closing with its object
  EXPECT_FALSE(dropdown.isExpanded());
  EXPECT_EQ(u.input.captured(), nullptr);
}

TEST(ScrollbarTest, ValueIsClampedAndTapsMoveTheHandle) {
  UiWorld u;
  GameObject& object = u.image("Bar", {0, 0}, {1000, 40});
  auto& bar = object.addComponent<Scrollbar>();
  bar.setSize(0.2f);
  std::vector<float> changes;
  bar.onValueChanged().addListener([&](const float& v) { changes.push_back(v); });

  bar.setValue(1.5f);
  bar.setValue(1.0f);  // unchanged
  // NaN can't be clamped by comparison; it is ignored and the value stays 1.
  bar.setValue(std::nanf(""));
  EXPECT_FLOAT_EQ(bar.value(), 1.0f);
  bar.setValue(-2.0f);
  EXPECT_FLOAT_EQ(bar.value(), 0.0f);
  EXPECT_EQ(changes, (std::vector<float>{1.0f, 0.0f}));

  u.tap({0, 0});  // the middle of the bar
  // The handle is centred on the tap. It is 0.2 * 1000 = 200 long, which leaves 800 to travel, so
  // the middle gives (500 - 100) / 800 = 0.5. The tap at 480 gives (980 - 100) / 800 = 1.1,
  // clamped to 1.
  EXPECT_FLOAT_EQ(bar.value(), 0.5f);
  u.tap({480, 0});  // near the end: as far as the handle goes
  EXPECT_FLOAT_EQ(bar.value(), 1.0f);
  bar.setDirection(ScrollbarDirection::RightToLeft);
  u.tap({-100, 0});  // 0.6 of the way from the right
  // Measured from the right, the tap is at 600: (600 - 100) / 800 = 0.625.
  EXPECT_FLOAT_EQ(bar.value(), 0.625f);
}

TEST(ScrollRectTest, NormalizedPositionMovesTheContentWithinItsBoundsAndFollowsScrollbars) {
  UiWorld u;
  GameObject& view = u.object("Map", {100, 0}, {1000, 800});
  GameObject& content = u.object("Content", {}, {3000, 800}, &view);  // scrolls on x only
  auto& bar = u.object("Bar").addComponent<Scrollbar>();
  auto& scroll = view.addComponent<ScrollRect>();
  scroll.setContent(content);
  scroll.setHorizontalScrollbar(bar);

  scroll.setNormalizedPosition({0, 0});
  // The content is 3000 - 1000 = 2000 wider than the view, so its centre moves between 1000 and
  // -1000: x = 1000 - 2000 * position. The view's own offset of 100 plays no part, as x is local.
  EXPECT_FLOAT_EQ(content.localPosition().x, 1000);  // left edge at the viewport's left edge
  EXPECT_FLOAT_EQ(bar.value(), 0.0f);
  EXPECT_FLOAT_EQ(bar.size(), 1.0f / 3.0f);
  scroll.setNormalizedPosition({1, 1});
  EXPECT_FLOAT_EQ(content.localPosition().x, -1000);
  EXPECT_FLOAT_EQ(content.localPosition().y, 0);  // fits vertically: does not move
  EXPECT_FLOAT_EQ(scroll.normalizedPosition().x, 1.0f);

  scroll.scrollBy({500, 50});
  // From -1000 the content moves to -500, and (1000 + 500) / 2000 = 0.75.
  EXPECT_FLOAT_EQ(scroll.normalizedPosition().x, 0.75f);
  scroll.scrollBy({5000, 0});  // kept within bounds
  EXPECT_FLOAT_EQ(content.localPosition().x, 1000);
  scroll.setHorizontal(false);
  scroll.scrollBy({-500, 0});
  EXPECT_FLOAT_EQ(content.localPosition().x, 1000);

  // This works although horizontal scrolling was switched off above: that stops scrollBy, not the
  // scrollbar.
  bar.setValue(0.5f);  // the scrollbar drives the content
  EXPECT_FLOAT_EQ(content.localPosition().x, 0);
  content.setLocalPosition({-500, 0});  // moved by something else: the bar follows next frame
  u.world.tick(0.016f);
  EXPECT_FLOAT_EQ(bar.value(), 0.75f);

  // The bar is not a child of the view and outlives it, so the view has to take its listener off
  // the bar; otherwise the next setValue would call into a destroyed component.
  view.destroy();
  u.world.tick(0.016f);
  bar.setValue(0.1f);  // the listener went with the scroll view
  EXPECT_EQ(bar.onValueChanged().listenerCount(), 0u);
}

}  // namespace
}  // namespace engine
