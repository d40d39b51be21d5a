#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

// Scene files read once: a file's top-level object descriptions with every template expanded,
// kept with the text of the scene file and of each template file they came from. A later load of
// the same file uses them when every one of those files still reads the same, so an edited scene
// or template is read afresh and the JSON stays the only source. Shared by the worlds of one
// process (a bot playing many jobs makes a world per job); reads and stores may come from any
// thread. With the build's baked scenes (BakedScenes), a file read for the first time is taken
// from its bake when the bake was made from the very texts the file and its templates hold now.
class BakedScenes;

class SceneFileCache {
 public:
  SceneFileCache();
  // Over the baked scenes at `bake` (the program's folder is the app's to know).
  explicit SceneFileCache(std::filesystem::path bake);
  ~SceneFileCache();
  SceneFileCache(const SceneFileCache&) = delete;
  SceneFileCache& operator=(const SceneFileCache&) = delete;

  struct Entry {
    std::string sceneName;
    std::vector<nlohmann::json> objects;
    // Every file the entry was read from, with its text then.
    std::vector<std::pair<std::filesystem::path, std::string>> sources;
  };

  // The entry of a scene file, when it is stored (or baked, then stored) and its sources read as
  // they did; null otherwise.
  std::shared_ptr<const Entry> find(const std::filesystem::path& file);
  void store(const std::filesystem::path& file, std::shared_ptr<const Entry> entry);

  // The text of a file, or an empty optional when it cannot be read.
  static std::optional<std::string> readText(const std::filesystem::path& file);

 private:
  mutable std::mutex mutex_;
  std::unordered_map<std::string, std::shared_ptr<const Entry>> entries_;
  std::unique_ptr<BakedScenes> baked_;
};

}  // namespace engine
