// The kitchen floor as a new player sees it on the 540 x 960 window (half the design canvas):
// readable orders in bubbles sized to them, a pool of customers who each look different, combo and
// coin texts that stand out, and unlock sparkles that greet a station once and go.

#include <set>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kitchen/CustomerStayPosition.h"
#include "kitchen/OrderBubble.h"
#include "kitchen/StationSupport.h"
#include "tests/kitchen4_scene/Kitchen4Fixture.h"

namespace kitchen4 {
namespace {

struct Rect {
  float left, bottom, right, top;
  bool overlaps(const Rect& o) const {
    return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
  }
};

Rect worldRect(const engine::GameObject& o) {
  const engine::Vec2 c = o.position();
  const engine::Vec2 s = o.lossyScale();
  const float w = o.size().x * std::abs(s.x) * 0.5f, h = o.size().y * std::abs(s.y) * 0.5f;
  return {c.x - w, c.y - h, c.x + w, c.y + h};
}

// Every drawn picture of the head-up display, with its path.
void hudPictures(engine::GameObject& o, std::vector<std::pair<std::string, Rect>>& out) {
  if (!o.activeSelf()) return;
  if (auto* image = o.getComponent<engine::Image>(); image && image->enabled())
    out.push_back({o.path(), worldRect(o)});
  for (std::size_t i = 0; i < o.childCount(); ++i) hudPictures(*o.child(i), out);
}

std::vector<Customer*> pool(const CustomerManager& queue) {
  std::vector<Customer*> out;
  for (const auto& c : queue.customer) out.push_back(c.get());
  return out;
}

class Kitchen4Floor : public Kitchen4 {};

TEST_F(Kitchen4Floor, EveryCustomerOfThePoolLooksDifferentAndHisTextsHaveARim) {
  ASSERT_TRUE(open(7, 1));
  std::set<std::string> bodies, faces;
  for (Customer* c : pool(*queue)) {
    ASSERT_NE(c, nullptr);
    ASSERT_FALSE(c->bodySprites.empty());
    EXPECT_TRUE(bodies.insert(c->bodySprites[0]).second) << c->gameObject().path() << " repeats a body";
    auto* face = t.component<engine::Image>(c->gameObject().path() + "/Body/Face");
    ASSERT_NE(face, nullptr);
    EXPECT_TRUE(faces.insert(face->sprite()).second) << c->gameObject().path() << " repeats a face";
    for (const auto& text : {c->coinsText, c->coinsCollectText}) {
      ASSERT_TRUE(text);
      EXPECT_TRUE(text->hasOutline()) << text->gameObject().path() << ": light text on a light ground";
    }
  }
  EXPECT_GE(bodies.size(), 6u);
}

// A bubble for three dishes, at any seat, stays under the head-up display.
TEST_F(Kitchen4Floor, AFullBubbleStaysClearOfTheHeadUpDisplay) {
  ASSERT_TRUE(open(7, 1));
  std::vector<std::pair<std::string, Rect>> hud;
  hudPictures(*t.find("/Canvas/HUD"), hud);
  ASSERT_FALSE(hud.empty());
  Customer* c = pool(*queue).front();
  for (const auto& seat : queue->customerStayPosition) {
    c->gameObject().setPosition(seat->gameObject().position());
    c->gameObject().setLocalScale({c->scale, c->scale});
    auto* bubble = c->orderBox->getComponent<OrderBubble>();
    ASSERT_NE(bubble, nullptr);
    bubble->fitTo(3);
    const Rect box = worldRect(bubble->picture->gameObject());
    for (const auto& [path, rect] : hud) {
      EXPECT_FALSE(box.overlaps(rect))
          << "a full bubble at " << seat->gameObject().name() << " covers " << path;
    }
  }
}

// An order picture shows at least 96 design units (48 px on the window), whatever the dish.
TEST_F(Kitchen4Floor, OrderPicturesAreLargeEnoughToRead) {
  ASSERT_TRUE(open(7, 1));
  ASSERT_TRUE(t.advanceUntil([&] { return waitingCustomer() != nullptr; }, 10.0));
  Customer* c = waitingCustomer();
  t.advanceGame(0.5);  // the box's opening has settled
  int icons = 0;
  for (const auto& slot : c->orders) {
    if (!slot->activeSelf()) continue;
    for (std::size_t i = 0; i + 1 < slot->childCount(); ++i) {
      engine::GameObject& icon = *slot->child(i);
      if (!icon.activeSelf()) continue;
      ++icons;
      const Rect r = worldRect(icon);
      EXPECT_GE(r.right - r.left, 96.0f) << icon.path();
      EXPECT_GE(r.top - r.bottom, 96.0f) << icon.path();
    }
  }
  EXPECT_GT(icons, 0);
}

bool anySparkle(engine::GameObject& o) {
  if (!o.activeSelf()) return false;
  if (o.name() == "Unlock Sparkle") return true;
  for (std::size_t i = 0; i < o.childCount(); ++i) {
    if (anySparkle(*o.child(i))) return true;
  }
  return false;
}

// On a fresh install level 7 finds its shelf bowls unlocked for the first time: they sparkle
// briefly, and never again at a later start.
TEST_F(Kitchen4Floor, UnlockSparklesShowOnceAndBriefly) {
  ASSERT_TRUE(open(7, 1));
  t.advanceFrames(2);
  EXPECT_TRUE(anySparkle(*t.find("/Kitchen/Shelf"))) << "newly found bowls greet the player";
  t.advanceGame(station_support::kUnlockBurstSeconds + 0.5);
  EXPECT_FALSE(anySparkle(*t.find("/Kitchen")));

  ASSERT_TRUE(t.loadScene("Kitchen 4"));
  t.advanceFrames(2);
  EXPECT_FALSE(anySparkle(*t.find("/Kitchen"))) << "the same install has seen them already";
}

}  // namespace
}  // namespace kitchen4
