#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/scene/SceneErrors.h"
#include "engine/scene/SceneFileCache.h"
#include "engine/scene/SceneLoadResult.h"

namespace engine {

// One scene file being built, a slice of work per step (reading and expanding the file, then one
// top-level object per step, then the links), into a staging root that is not part of the world's
// tree: nothing of the file is seen, updated or woken until activate(), and a failed build leaves
// nothing behind. See SceneLoader.h for the file format. With a cache, a file read before (and
// unchanged since, templates included) is not parsed or expanded again.
class SceneBuild {
 public:
  SceneBuild(World& world, std::filesystem::path file, SceneFileCache* cache = nullptr);
  ~SceneBuild();
  SceneBuild(const SceneBuild&) = delete;
  SceneBuild& operator=(const SceneBuild&) = delete;

  // Does the next slice; true once the build has finished, built or failed.
  bool step();
  void finish() {
    while (!step()) {
    }
  }
  bool finished() const { return phase_ >= Phase::Built; }
  bool failed() const { return phase_ == Phase::Failed; }
  // The share of the work done, 0 to 1.
  float progress() const;

  // The file's "name", or its file name without ".json".
  const std::string& sceneName() const { return sceneName_; }
  std::vector<std::string> errors() const { return errors_.lines(); }

  // Moves the built objects under `parent` (the scene's top level when null), in file order, then
  // wakes each top-level object in turn. Does nothing for a failed or already activated build.
  SceneLoadResult activate(GameObject* parent = nullptr);

 private:
  enum class Phase { Read, Objects, Links, Built, Failed, Activated };
  struct PendingComponent {
    Component* component;
    const nlohmann::json* fields;
    const std::string* typeName;  // its registered class name, in the description
  };

  void read();
  // `list` and `index` say where the description sits ("children", 2), for messages.
  void buildObject(const nlohmann::json& desc, GameObject& parent, const char* list, std::size_t index);
  void addComponent(const nlohmann::json& desc, GameObject& object, std::size_t index);
  void resolveLinks();

  World& world_;
  std::filesystem::path file_;
  SceneFileCache* cache_;
  SceneErrors errors_;
  std::string sceneName_;
  std::unique_ptr<GameObject> staging_;
  // The top-level descriptions, templates expanded; read only, as the cache may share them.
  std::shared_ptr<const std::vector<nlohmann::json>> objects_;
  std::vector<PendingComponent> pending_;
  std::size_t nextObject_ = 0;
  Phase phase_ = Phase::Read;
};

}  // namespace engine
