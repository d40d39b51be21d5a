/*
 * Runs fill, fade and colour tweens on widgets side by side, checks them half way, then destroys
 * one component to see that only its own tween stops.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine::test {
namespace {

constexpr float kEps = 1e-4f;

TEST_F(TweenTest, FillFadeAndColourDriveWidgets) {
  tweens.setDefaultEase(Ease::Linear);
  auto& image = obj.addComponent<Image>();
  auto& group = obj.addComponent<CanvasGroup>();
  GameObject& label = world.createObject("Label");
  auto& text = label.addComponent<Text>();
  image.setFillAmount(0.0f);

  tweens.fill(image, 1.0f, 1.0f);
  tweens.fade(image, 0.0f, 1.0f);
  tweens.fade(group, 0.5f, 1.0f);
  tweens.color(text, Color{0.0f, 0.5f, 1.0f, 0.0f}, 1.0f);
  run(0.5f);
  EXPECT_NEAR(image.fillAmount(), 0.5f, kEps);
  EXPECT_NEAR(image.alpha(), 0.5f, kEps);
  // Not every value starts or ends at the same place: the group fades from 1 to 0.5 and green goes
  // the same way, so both are at 0.75.
  EXPECT_NEAR(group.alpha(), 0.75f, kEps);
  EXPECT_NEAR(text.color().r, 0.5f, kEps);
  EXPECT_NEAR(text.color().g, 0.75f, kEps);
  EXPECT_NEAR(text.color().a, 0.5f, kEps);

  // A fade dies with its component, not only with the object.
  tweens.fade(text, 1.0f, 1.0f).onComplete([&] { log.push_back("faded"); });
  // Only the text component goes; its object stays, as do the image's tweens, which reach their
  // end below.
  text.destroy();
  run(1.0f);
  EXPECT_TRUE(log.empty());
  EXPECT_NEAR(image.fillAmount(), 1.0f, kEps);
}

}  // namespace
}  // namespace engine::test
