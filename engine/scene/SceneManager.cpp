/*
 * Runs at most one scene load at a time, from request to activation. A request only records a
 * pending operation; the work is done by endOfFrame(), which creates the build, advances it, and
 * then either fails it or swaps the scenes. The operation returned to the caller is the same
 * object the manager updates, so progress and outcome show up there.
 */
#include "engine/scene/SceneManager.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/scene/SceneBuild.h"
#include "engine/scene/SceneNames.h"
#include "engine/services/TextResources.h"

namespace engine {
namespace {

// The share of the progress bar that building takes; the rest is activation.
constexpr float kBuiltProgress = 0.9f;

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& line : lines) out += (out.empty() ? "" : "\n") + line;
  return out;
}

}  // namespace

SceneManager::SceneManager() : SceneManager(TextResources::defaultAssetsRoot() / "scenes") {}

SceneManager::SceneManager(std::filesystem::path root, std::shared_ptr<SceneFileCache> cache)
    : root_(std::move(root)), cache_(cache ? std::move(cache) : std::make_shared<SceneFileCache>()) {
  reloadBuildList();
}

SceneManager::~SceneManager() = default;

void SceneManager::reloadBuildList() {
  // Listed scenes without a file are reported when they are loaded, with the path looked at.
  buildList_ = SceneBuildList::read(root_ / "build.json");
}

std::shared_ptr<SceneLoadOperation> SceneManager::loadScene(const std::string& name) {
  return request(name, false);
}
std::shared_ptr<SceneLoadOperation> SceneManager::loadScene(int buildIndex) {
  return requestIndex(buildIndex, false);
}
std::shared_ptr<SceneLoadOperation> SceneManager::loadSceneAsync(const std::string& name) {
  return request(name, true);
}
std::shared_ptr<SceneLoadOperation> SceneManager::loadSceneAsync(int buildIndex) {
  return requestIndex(buildIndex, true);
}

std::shared_ptr<SceneLoadOperation> SceneManager::requestIndex(int buildIndex, bool async) {
  // Tested before the index is looked up, so during a load even an index out of range returns the
  // pending operation and not a failed one.
  if (pending_) {
    logDebug("scene load of build index ", buildIndex, " ignored: \"", pending_->sceneName(),
             "\" is still loading");
    return pending_;
  }
  const auto name = buildList_.nameAt(buildIndex);
  if (!name) {
    return refuse("", buildIndex,
                  "no scene at build index " + std::to_string(buildIndex) + " (the build list has " +
                      std::to_string(buildList_.size()) + " scenes)");
  }
  return request(*name, async);
}

std::shared_ptr<SceneLoadOperation> SceneManager::request(const std::string& name, bool async) {
  if (pending_) {
    logDebug("scene load of \"", name, "\" ignored: \"", pending_->sceneName(), "\" is still loading");
    return pending_;
  }
  if (!isPlainSceneName(name)) return refuse(name, -1, "bad scene name \"" + name + "\"");
  logDebug("loading scene \"", name, "\"", async ? " in the background" : "");
  pending_ = std::make_shared<SceneLoadOperation>(name, buildList_.indexOf(name));
  pendingAsync_ = async;
  return pending_;
}

// The refused operation is never put in pending_, so it is done at once and does not block the
// next request.
std::shared_ptr<SceneLoadOperation> SceneManager::refuse(const std::string& name, int buildIndex,
                                                         const std::string& error) {
  logError(error);
  auto operation = std::make_shared<SceneLoadOperation>(name, buildIndex);
  operation->markFailed(error);
  return operation;
}

void SceneManager::endOfFrame(World& world) {
  if (!pending_) return;
  // The build starts here even for a load that is not async, as this is where the world is known.
  // It is kept across frames until it fails or is activated.
  if (!build_) build_ = std::make_unique<SceneBuild>(world, scenePath(pending_->sceneName()), cache_.get());
  if (pendingAsync_) {
    // One slice per frame, so a scene with many top-level objects spreads over many frames;
    // finish() does them all in this one.
    build_->step();
  } else {
    build_->finish();
  }
  if (build_->failed()) return fail();
  // A build that is half done shows 0.45, and a finished one that waits for permission stays at
  // 0.9.
  pending_->setProgress(kBuiltProgress * build_->progress());
  if (build_->finished() && pending_->allowSceneActivation()) activate(world);
}

void SceneManager::fail() {
  const auto errors = build_->errors();
  for (const auto& line : errors) logError(line);
  logError("scene \"", pending_->sceneName(), "\" was not loaded; the current scene keeps running");
  // Emptying pending_ lets the next request through. The errors were copied out above because the
  // build is destroyed before they are joined.
  auto operation = std::move(pending_);
  build_.reset();
  operation->markFailed(joined(errors));
}

void SceneManager::activate(World& world) {
  // pending_ stays set until the new scene is awake, so hooks of either scene cannot queue a load
  // that would replace it at once.
  world.clearScene();
  SceneLoadResult result = build_->activate();
  build_.reset();
  // Cleared before markActivated() runs the callbacks, so a callback can request the next scene;
  // the local pointer keeps the operation alive meanwhile.
  auto operation = std::move(pending_);
  if (!result.ok()) {
    for (const auto& line : result.errors) logError(line);
    operation->markFailed(result.message());
    return;
  }
  activeName_ = operation->sceneName();
  // Looked up again because reloadBuildList() may have replaced the list since the request,
  // leaving the operation's own index out of date.
  activeIndex_ = buildList_.indexOf(activeName_);
  logDebug("scene \"", activeName_, "\" active");
  operation->markActivated();
}

}  // namespace engine
