/*
 * Drives a SceneManager through whole frames of a world and checks when a requested scene replaces
 * the current one. A request only returns a load; the change itself comes as frame() ticks the
 * world, so each test requests, runs frames, then looks at the active name, the objects and
 * Waker's journal. Ticks in the journal tell whether a scene is still running, which is why tests
 * clear it before the frames they care about. The fixture must write the build list and scene
 * files before it creates the manager.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "SceneFixtures.h"
#include "engine/scene/SceneFileCache.h"
#include "engine/scene/SceneManager.h"

namespace engine::testing_scene {
namespace {

// Runs a callback in its update (not registered: built in code only).
class Hook : public Component {
 public:
  std::function<void()> onUpdate;
  // An empty onUpdate is skipped, since calling an empty std::function throws.
  void update() override {
    if (onUpdate) onUpdate();
  }
};

struct SceneManagerTest : ::testing::Test, SceneFolder {
  // As a member it already captures when the constructor body runs, so lines logged while the
  // manager is created are kept too.
  LogLines log;
  // Owned by the world, which takes the unique_ptr; this pointer is good for as long as the world
  // is.
  SceneManager* manager = nullptr;

  SceneManagerTest() {
    // A scene's build index is its place in this list, from 0 for Splash to 3 for Kitchen 1.
    // Kitchen 1 gets no file, which the failure test relies on.
    dir.write("build.json", R"({"scenes": ["Splash", "Main Menu", "Levels Upgrades 1.1", "Kitchen 1"]})");
    write("Splash", R"({"objects": [{"name": "Logo", "components": [{"type": "Waker", "label": "logo"}]}]})");
    write("Main Menu",
          R"({"objects": [{"name": "Menu", "components": [{"type": "Waker", "label": "menu"}]}]})");
    write("Levels Upgrades 1.1",
          R"({"objects": [{"name": "Map"}, {"name": "A"}, {"name": "B"}, {"name": "C"}]})");
    // Comes last, since a missing build.json is already reported when a manager is created.
    manager = &world.addSystem(std::make_unique<SceneManager>(dir.path()));
  }
  void frame() { world.tick(0.02f); }
  // Gets a first scene running and asserts it, so that a test does not go on from a wrong start.
  void startOn(const std::string& name) {
    manager->loadScene(name);
    frame();
    ASSERT_EQ(manager->activeSceneName(), name);
  }
  // Looks through the whole journal, so the answer covers just the frames run since the caller
  // last cleared it.
  bool tickedSinceClear(const std::string& label) {
    const auto& j = Waker::journal;
    return std::find(j.begin(), j.end(), label + ":tick") != j.end();
  }
};

TEST_F(SceneManagerTest, ScenesLoadByBuildIndexOrNameAndMissingFilesAreReported) {
  EXPECT_EQ(manager->buildList().nameAt(1), "Main Menu");
  manager->loadScene(1);
  frame();
  EXPECT_EQ(manager->activeSceneName(), "Main Menu");
  EXPECT_EQ(manager->activeSceneIndex(), 1);
  manager->loadScene("Levels Upgrades 1.1");
  frame();
  // Loading by name still finds the index, as the name stands in the build list.
  EXPECT_EQ(manager->activeSceneIndex(), 2);
  EXPECT_NE(world.find("/Map"), nullptr);

  auto outOfRange = manager->loadScene(7);
  // A bad index gives a load that is already finished and failed, not a null one, and nothing
  // stays pending to block the next request.
  EXPECT_TRUE(outOfRange->isDone());
  EXPECT_NE(outOfRange->error().find("no scene at build index 7"), std::string::npos);
  EXPECT_EQ(manager->pendingLoad(), nullptr);

  // Without a build list, names still work and indexes fail clearly.
  test::TempDir empty;
  empty.write("Splash.json", R"({"objects": [{"name": "Logo"}]})");
  World other;
  SceneManager& bare = other.addSystem(std::make_unique<SceneManager>(empty.path()));
  EXPECT_TRUE(log.anyErrorContains("build.json: scene build list not found"));
  EXPECT_TRUE(bare.loadScene(0)->failed());
  bare.loadScene("Splash");
  other.tick(0.02f);
  EXPECT_EQ(bare.activeSceneName(), "Splash");
  // -1 stands for a running scene that has no place in a build list.
  EXPECT_EQ(bare.activeSceneIndex(), -1);
}

TEST_F(SceneManagerTest, LoadRequestedDuringUpdatesHappensAtTheEndOfTheFrame) {
  startOn("Splash");
  bool logoSeenAfterRequest = false;
  int laterUpdates = 0;
  world.createObject("Caller").addComponent<Hook>().onUpdate = [&] {
    // The hook runs in each update, so it asks only once: not while a load is pending, nor after
    // the scene has changed.
    if (manager->activeSceneName() != "Splash" || manager->pendingLoad()) return;
    manager->loadScene("Main Menu");
    // Read right after the request, inside the same update: the old scene must still be whole
    // here.
    logoSeenAfterRequest = world.find("/Logo") != nullptr;
  };
  // Made after Caller so that its update follows the request in the same frame.
  world.createObject("Later").addComponent<Hook>().onUpdate = [&] { ++laterUpdates; };
  frame();
  EXPECT_TRUE(logoSeenAfterRequest);
  EXPECT_EQ(laterUpdates, 1);  // the frame of the request ran to its end
  EXPECT_EQ(manager->activeSceneName(), "Main Menu");
  EXPECT_EQ(world.find("/Logo"), nullptr);
  EXPECT_EQ(world.find("/Caller"), nullptr);
  ASSERT_NE(world.find("/Menu"), nullptr);
  EXPECT_EQ(Waker::journal.back(), "menu:awake:none");  // woken at once, started next frame
}

TEST_F(SceneManagerTest, AsyncLoadReportsProgressHoldsActivationThenEndsTheOldScene) {
  startOn("Splash");
  GameObject& keeper = world.createObject("Keeper");
  keeper.addComponent<Waker>().label = "keeper";
  // Marks the object to outlive the change of scene; without this it would go the way of the logo.
  world.keepAcrossLoads(keeper);
  frame();

  auto load = manager->loadSceneAsync("Levels Upgrades 1.1");
  // Building may go on, but the scene is held back from the world until this is set to true.
  load->setAllowSceneActivation(false);
  int activations = 0;
  load->onActivated([&] { ++activations; });
  std::vector<float> progress;
  // Ten frames are more than building takes, so the progress has time to climb and then rest at
  // 0.9, where it waits for activation.
  for (int i = 0; i < 10; ++i) {
    frame();
    progress.push_back(load->progress());
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(world.find("/Map"), nullptr);  // built, not yet in the world
  }
  EXPECT_GT(progress.front(), 0.0f);
  EXPECT_LT(progress.front(), 0.9f);  // spread over frames
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_FLOAT_EQ(progress.back(), 0.9f);
  Waker::journal.clear();
  frame();
  EXPECT_TRUE(tickedSinceClear("logo"));  // the old scene runs while the new one is held

  load->setAllowSceneActivation(true);
  // The scene was fully built while held, so a single frame is enough to bring it in.
  frame();
  EXPECT_TRUE(load->isDone());
  EXPECT_FALSE(load->failed());
  EXPECT_FLOAT_EQ(load->progress(), 1.0f);
  EXPECT_EQ(activations, 1);
  EXPECT_EQ(manager->activeSceneName(), "Levels Upgrades 1.1");
  EXPECT_NE(world.find("/Map"), nullptr);
  EXPECT_EQ(world.find("/Logo"), nullptr);
  // The address is compared, so a new object with the same name would not pass.
  EXPECT_EQ(world.find("/Keeper"), &keeper);

  Waker::journal.clear();
  frame();
  frame();
  // Finding no object is not enough: the old scene's endless routine must have ended too, or it
  // would still write here.
  EXPECT_FALSE(tickedSinceClear("logo"));
  EXPECT_TRUE(tickedSinceClear("keeper"));
  EXPECT_EQ(world.scheduler().routineCount(), 1u);  // only the keeper's
}

TEST_F(SceneManagerTest, SecondLoadWhilePendingIsIgnoredAndReturnsThePendingLoad) {
  startOn("Splash");
  auto first = manager->loadSceneAsync("Main Menu");
  // The very same load comes back whether the second request is by name or index, at once or
  // async.
  EXPECT_EQ(manager->loadScene("Levels Upgrades 1.1"), first);
  EXPECT_EQ(manager->loadSceneAsync(2), first);
  EXPECT_TRUE(log.anyDebugContains("ignored: \"Main Menu\" is still loading"));
  // The bound keeps a load that never finishes from hanging the test; the checks after it fail
  // instead.
  for (int i = 0; i < 10 && !first->isDone(); ++i) frame();
  EXPECT_EQ(manager->activeSceneName(), "Main Menu");
  // One more frame shows that the refused requests were dropped and not queued behind the first.
  frame();
  EXPECT_EQ(manager->activeSceneName(), "Main Menu");
}

TEST_F(SceneManagerTest, FailedLoadLeavesTheCurrentSceneRunning) {
  startOn("Splash");
  write("Broken", R"({"objects": [{"name": "Oops", "components": [{"type": "Nope"}]}]})");
  // Two ways to fail: Broken is read but holds an unknown component type, while Kitchen 1 is in
  // the build list and has no file.
  for (const std::string name : {"Broken", "Kitchen 1"}) {
    SCOPED_TRACE(name);
    auto load = manager->loadSceneAsync(name);
    for (int i = 0; i < 5 && !load->isDone(); ++i) frame();
    EXPECT_TRUE(load->isDone());
    EXPECT_TRUE(load->failed());
    EXPECT_NE(load->error().find(name + ".json: "), std::string::npos) << load->error();
    EXPECT_TRUE(
        log.anyErrorContains("scene \"" + name + "\" was not loaded; the current scene keeps running"));
    EXPECT_EQ(manager->activeSceneName(), "Splash");
    // Cleared after the failure, so the tick found below can only come from a logo that is still
    // running.
    Waker::journal.clear();
    frame();
    EXPECT_TRUE(tickedSinceClear("logo"));
    EXPECT_EQ(world.find("/Oops"), nullptr);
  }
}

// Worlds sharing what was read: a scene comes out the same from the cache, and an edit of the
// scene file or of a template it uses (the scene file itself unchanged) is read afresh.
TEST_F(SceneManagerTest, ScenesReadOnceAreSharedAndEditedFilesAreReadAfresh) {
  auto cache = std::make_shared<SceneFileCache>();
  dir.write("templates/Badge.json", R"({"name": "Badge", "components": [{"type": "Probe", "count": 1}]})");
  write("Hall", R"({"objects": [{"template": "Badge", "name": "Door"}]})");
  // Applies an edit, then loads Hall in a world of its own, so only the cache carries anything
  // from one call to the next. Gives the door's count, or -1 if the scene did not load.
  auto countIn = [&](const std::function<void()>& change) {
    if (change) change();
    World w;
    auto& scenes = w.addSystem(std::make_unique<SceneManager>(dir.path(), cache));
    scenes.loadScene("Hall");
    w.tick(0.02f);
    GameObject* door = w.find("/Door");
    const Probe* probe = door ? door->getComponent<Probe>() : nullptr;
    return probe ? probe->count : -1;
  };
  EXPECT_EQ(countIn({}), 1);
  EXPECT_EQ(countIn({}), 1);
  // The template's text changes from 1 to 2 without changing length, so a check by file size alone
  // would miss it. Hall.json itself is untouched.
  EXPECT_EQ(countIn([&] {
              dir.write("templates/Badge.json",
                        R"({"name": "Badge", "components": [{"type": "Probe", "count": 2}]})");
            }),
            2);
  // The scene's own 3 now overrides the template's 2.
  EXPECT_EQ(countIn([&] {
              write("Hall", R"({"objects": [{"template": "Badge", "name": "Door",
                                "components": [{"type": "Probe", "count": 3}]}]})");
            }),
            3);
  // A broken edit fails the load; mended, the scene loads again.
  EXPECT_EQ(countIn([&] { write("Hall", R"({"objects": [{"template": "Badge", "name": "Door",)"); }), -1);
  EXPECT_TRUE(log.anyErrorContains("scene \"Hall\" was not loaded"));
  // Gives 2, not 3: the override is gone from the mended scene, and the template still holds its
  // edited count.
  EXPECT_EQ(countIn([&] { write("Hall", R"({"objects": [{"template": "Badge", "name": "Door"}]})"); }), 2);
}

}  // namespace
}  // namespace engine::testing_scene
