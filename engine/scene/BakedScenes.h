#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/scene/SceneFileCache.h"

namespace engine {

// The build's baked scenes (SceneBake) as a process reads them: the file is opened and its index
// read at the first lookup, then each scene's entry is read and decoded only when it is asked for.
// An entry stands in for a scene file's read only while the scene file and every template file it
// was read from read byte for byte as they did when baked; otherwise the caller reads the JSON.
class BakedScenes {
 public:
  explicit BakedScenes(std::filesystem::path file) : file_(std::move(file)) {}

  // The entry baked for the scene file `scene`; null when there is no bake (a debug line, once),
  // the bake does not hold the file or was baked from other texts (a debug line), or the bake or
  // the entry is damaged (a warning naming them, once).
  std::shared_ptr<SceneFileCache::Entry> load(const std::filesystem::path& scene);

  const std::filesystem::path& file() const { return file_; }

 private:
  struct Span {
    std::uint64_t offset;
    std::uint64_t size;
  };
  bool open();
  struct Bytes {
    std::unique_ptr<char[]> data;
    std::string_view view;
  };
  bool read(std::uint64_t offset, std::uint64_t size, Bytes& out);

  std::filesystem::path file_;
  std::mutex mutex_;
  enum class State { Unread, Open, Unusable } state_ = State::Unread;
  std::ifstream in_;
  std::unordered_map<std::string, Span> index_;
};

}  // namespace engine
