#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// The shared state of one requested scene load, held by the SceneManager and by whoever asked.
// The new scene is built first; it replaces the current one (activation) only once
// allowSceneActivation is true, at the end of a frame.
class SceneLoadOperation {
 public:
  SceneLoadOperation(std::string sceneName, int buildIndex)
      : sceneName_(std::move(sceneName)), buildIndex_(buildIndex) {}
  SceneLoadOperation(const SceneLoadOperation&) = delete;
  SceneLoadOperation& operator=(const SceneLoadOperation&) = delete;

  const std::string& sceneName() const { return sceneName_; }
  // The scene's index in the build list, -1 when it is not listed.
  int buildIndex() const { return buildIndex_; }

  // 0 to 0.9 while the scene is being built, 0.9 while it waits for activation, 1 once active.
  float progress() const { return progress_; }
  // True once the scene is active, or once the load has failed.
  bool isDone() const { return done_; }
  bool failed() const { return !error_.empty(); }
  // The load's error lines, empty unless failed.
  const std::string& error() const { return error_; }

  // While false, a built scene waits; it activates at the end of the frame in which this is set.
  bool allowSceneActivation() const { return allowActivation_; }
  void setAllowSceneActivation(bool allow) { allowActivation_ = allow; }

  // Called after the new scene's objects have been woken; at once when that has already happened.
  // Never called for a failed load.
  void onActivated(std::function<void()> callback) {
    if (done_ && !failed()) {
      callback();
    } else if (!done_) {
      callbacks_.push_back(std::move(callback));
    }
  }

 private:
  friend class SceneManager;

  void setProgress(float progress) { progress_ = progress; }
  void markFailed(std::string error) {
    error_ = error.empty() ? "scene load failed" : std::move(error);
    done_ = true;
    callbacks_.clear();
  }
  void markActivated() {
    progress_ = 1.0f;
    done_ = true;
    // A callback may add another; run them from a moved-out list.
    auto callbacks = std::move(callbacks_);
    callbacks_.clear();
    for (auto& callback : callbacks) callback();
  }

  std::string sceneName_;
  int buildIndex_;
  float progress_ = 0.0f;
  bool done_ = false;
  bool allowActivation_ = true;
  std::string error_;
  std::vector<std::function<void()>> callbacks_;
};

}  // namespace engine
