// The unlock rule, identical in the four station bases that carry it.

#include <gtest/gtest.h>

#include <functional>

#include "data/SoundManager.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/services/RecordingAudioBackend.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/ParticleEffect.h"
#include "kitchen/Maker.h"
#include "kitchen/OrderServingScript.h"
#include "kitchen/StationSupport.h"
#include "kitchen/Stove.h"
#include "kitchen/TappingItems.h"
#include "tests/kitchen_stations/StationDoubles.h"

namespace kitchen_test {
namespace {

// Adds a station of one base with its unlock fields set, and returns how to run its rule.
using StationMaker =
    std::function<std::function<void()>(engine::GameObject&, bool byDefault, engine::GameObject& particles)>;

// Works for any type with byDefaultUnlock, unlockParticles and DoActiveItems. Returning a
// StationMaker hides the type, so all the bases fit in one table.
template <class T>
StationMaker station() {
  return [](engine::GameObject& o, bool byDefault, engine::GameObject& particles) {
    auto& s = o.addComponent<T>();
    s.byDefaultUnlock = byDefault;
    s.unlockParticles = engine::Ref<engine::GameObject>(&particles);
    // Holds a reference to the component, so it may be called only while the object, and thus its
    // Rig, is alive.
    return std::function<void()>([&s] { s.DoActiveItems(); });
  };
}

struct Base {
  const char* name;
  StationMaker make;
};

const Base kBases[] = {{"TappingItems", station<TappingItems>()},
                       {"OrderServingScript", station<OrderServingScript>()},
                       {"Maker", station<Maker>()},
                       {"Stove", station<Stove>()}};

struct Rig {
  engine::testing::TestWorld t;
  SoundManager& sound = make<SoundManager>(t.world(), "Sound");
  // Calls a member function before the Rig is fully built. That works because hidden uses only t,
  // which is declared first.
  engine::GameObject& particles = hidden("Particles");
  engine::ParticleEffect& effect = particles.addComponent<engine::ParticleEffect>();
  // The name is part of the preference key: Corn_1 gives Unlock_Item_StatusCorn_1.
  engine::GameObject& object = t.world().createObject("Corn_1");

  Rig() { sound.upgradeItem = "upgradeItem"; }
  engine::GameObject& hidden(const std::string& name) {
    engine::GameObject& o = t.world().createObject(name);
    o.setActive(false);
    return o;
  }
  // Counts every effect clip played, whatever its name, so 0 means the rule was silent.
  int upgradeSounds() { return static_cast<int>(t.audio().effectClips().size()); }
};

TEST(UnlockRule, AStationIsShownOnlyWhenItsMarkIsExactlyOneOrItIsUnlockedByDefault) {
  struct Case {
    int mark;  // -1: no mark stored
    bool byDefault;
    bool shown;
  };
  // A mark of 2 hides the station just as 0 or no mark does, yet the default flag shows it even
  // then.
  const Case cases[] = {{1, false, true},   {2, false, false}, {0, false, false},
                        {-1, false, false}, {-1, true, true},  {2, true, true}};
  for (const Base& base : kBases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << base.name << " mark " << c.mark << " default " << c.byDefault);
      // A fresh world for each case, so marks and sounds from one case cannot leak into the next.
      Rig r;
      if (c.mark >= 0) r.t.prefs().setInt("Unlock_Item_StatusCorn_1", c.mark);
      auto run = base.make(r.object, c.byDefault, r.particles);

      run();

      // The object starts out active, so in the hidden cases the rule itself must switch it off.
      EXPECT_EQ(r.object.activeSelf(), c.shown);
      EXPECT_EQ(r.particles.activeSelf(), c.shown);
      EXPECT_EQ(r.upgradeSounds(), c.shown ? 1 : 0);
      // This second key records that the effect has played. It is separate from the unlock mark
      // and must not be set for a station that stays hidden.
      EXPECT_EQ(r.t.prefs().getInt("Unlock_Item_StatusCorn_1Particles", 0), c.shown ? 1 : 0);
    }
  }
}

TEST(UnlockRule, TheUnlockEffectAndSoundPlayOncePerInstallEvenWhenUnlockedByDefault) {
  for (const Base& base : kBases) {
    SCOPED_TRACE(base.name);
    Rig r;
    auto run = base.make(r.object, /*byDefault=*/true, r.particles);
    run();
    // Hidden by hand as if the burst were over, so a second showing would be noticed.
    r.particles.setActive(false);

    run();  // a later level start

    EXPECT_TRUE(r.object.activeSelf());
    EXPECT_FALSE(r.particles.activeSelf());
    EXPECT_EQ(r.effect.playCount(), 1);
    EXPECT_EQ(r.upgradeSounds(), 1);
  }
}

// The effect greets a newly found station and then goes; the station stays.
TEST(UnlockRule, TheUnlockEffectIsAShortBurst) {
  for (const Base& base : kBases) {
    SCOPED_TRACE(base.name);
    Rig r;
    auto run = base.make(r.object, /*byDefault=*/true, r.particles);
    run();

    // Stops half a second before the burst ends; the next full second lands half a second after
    // it. Both checks follow the constant if it changes.
    r.t.advanceGame(station_support::kUnlockBurstSeconds - 0.5);
    EXPECT_TRUE(r.particles.activeSelf()) << "the burst is still showing";
    r.t.advanceGame(1.0);
    EXPECT_FALSE(r.particles.activeSelf()) << "the burst is over";
    EXPECT_FALSE(r.effect.isPlaying());
    EXPECT_TRUE(r.object.activeSelf());
  }
}

TEST(UnlockRule, TheMarkBelongsToTheObjectName) {
  Rig r;
  r.t.prefs().setInt("Unlock_Item_StatusCorn_1", 1);
  auto run = station<TappingItems>()(r.object, false, r.particles);
  // Renamed after the station is set up but before the rule runs. The name is read at run time, so
  // the rule looks for a mark under "Corn 1", finds none and hides the object.
  r.object.setName("Corn 1");

  run();

  EXPECT_FALSE(r.object.activeSelf());
}

}  // namespace
}  // namespace kitchen_test
