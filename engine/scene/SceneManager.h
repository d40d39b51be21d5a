#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/scene/SceneBuildList.h"
#include "engine/scene/SceneFileCache.h"
#include "engine/scene/SceneLoadOperation.h"

namespace engine {

class SceneBuild;

// Loads scenes by name (<root>/<name>.json) or by build index (<root>/build.json). A load never
// happens in the middle of the frame's updates: it is built and activated at the end of a frame.
// Activation clears the current scene (its objects, routines and delayed calls; the other systems
// drop their tweens in sceneCleared), keeps the objects kept across loads, then adds and wakes the
// new scene's objects. A scene that fails to build leaves the current one running.
//
// One load at a time: a request made while another is pending (including from hooks that run
// during its activation) is ignored and returns the pending operation.
class SceneManager final : public WorldSystem {
 public:
  // Over the assets root's scenes/ folder. Scene files read once are kept in `cache` (one of its
  // own when null), so a scene loaded again is not parsed again while its files are unchanged.
  SceneManager();
  explicit SceneManager(std::filesystem::path root, std::shared_ptr<SceneFileCache> cache = nullptr);
  ~SceneManager() override;

  // After the other systems' end-of-frame work.
  int priority() const override { return 1000; }

  const std::filesystem::path& root() const { return root_; }
  std::filesystem::path scenePath(const std::string& name) const { return root_ / (name + ".json"); }
  const SceneBuildList& buildList() const { return buildList_; }
  // Re-reads <root>/build.json; a missing or bad file is logged and leaves an empty list.
  void reloadBuildList();

  // Builds and activates the scene at the end of this frame.
  std::shared_ptr<SceneLoadOperation> loadScene(const std::string& name);
  std::shared_ptr<SceneLoadOperation> loadScene(int buildIndex);
  // Builds the scene over the following frames (see SceneLoadOperation for progress and held
  // activation), then activates it at the end of a frame.
  std::shared_ptr<SceneLoadOperation> loadSceneAsync(const std::string& name);
  std::shared_ptr<SceneLoadOperation> loadSceneAsync(int buildIndex);

  // The load in progress, if any.
  const std::shared_ptr<SceneLoadOperation>& pendingLoad() const { return pending_; }

  // The scene last activated: its name ("" before the first), its build index (-1 when unlisted).
  const std::string& activeSceneName() const { return activeName_; }
  int activeSceneIndex() const { return activeIndex_; }

  void endOfFrame(World& world) override;

 private:
  std::shared_ptr<SceneLoadOperation> request(const std::string& name, bool async);
  std::shared_ptr<SceneLoadOperation> requestIndex(int buildIndex, bool async);
  std::shared_ptr<SceneLoadOperation> refuse(const std::string& name, int buildIndex,
                                             const std::string& error);
  void fail();
  void activate(World& world);

  std::filesystem::path root_;
  std::shared_ptr<SceneFileCache> cache_;
  SceneBuildList buildList_;
  std::shared_ptr<SceneLoadOperation> pending_;
  bool pendingAsync_ = false;
  std::unique_ptr<SceneBuild> build_;
  std::string activeName_;
  int activeIndex_ = -1;
};

}  // namespace engine
