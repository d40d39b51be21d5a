#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/scene/SceneErrors.h"
#include "engine/scene/SceneFileCache.h"

namespace engine {

// The first step of a scene's build, which needs no world: a scene file read and checked at its
// top, and its object descriptions with every template expanded (the format is in SceneLoader.h).
// The build's scene baker (tools/bake_scenes.cpp) stores what this gives.
class SceneFileRead {
 public:
  SceneFileRead() = delete;

  // The entry of `file`, its sources being the file itself then each template file read; null
  // after reporting to `errors`. `sceneName` takes the file's "name" as soon as it is read, so a
  // file failing later is still named by it.
  static std::shared_ptr<SceneFileCache::Entry> read(const std::filesystem::path& file, SceneErrors& errors,
                                                     std::string& sceneName);

  // How an object description is named in messages before it is built.
  static std::string displayName(const nlohmann::json& desc);
};

}  // namespace engine
