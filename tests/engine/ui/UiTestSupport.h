#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputSystem.h"

namespace engine::test {

// Collects the error lines written while it lives.
class LogCapture {
 public:
  LogCapture()
      : previous_(Log::setSink([this](LogLevel level, std::string_view line) {
          if (level == LogLevel::Error) errors_.emplace_back(line);
        })) {}
  ~LogCapture() { Log::setSink(std::move(previous_)); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& errors() const { return errors_; }
  bool mentions(std::string_view text) const {
    for (const auto& line : errors_) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }
  void clear() { errors_.clear(); }

 private:
  std::vector<std::string> errors_;
  Log::Sink previous_;
};

// A fresh directory, removed with its contents at scope end.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "panquette-ui-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  void write(const std::filesystem::path& relative, std::string_view bytes) const {
    const auto file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

 private:
  std::filesystem::path path_;
};

// A world with an input system, and shorthands for building UI in it.
struct UiWorld {
  World world;
  InputSystem& input = world.addSystem(std::make_unique<InputSystem>());

  GameObject& object(const std::string& name, Vec2 position = {}, Vec2 size = {100, 100},
                     GameObject* parent = nullptr) {
    GameObject& o = world.createObject(name, parent);
    o.setLocalPosition(position);
    o.setSize(size);
    return o;
  }
  // An object with an Image, so it takes taps.
  GameObject& image(const std::string& name, Vec2 position = {}, Vec2 size = {100, 100},
                    GameObject* parent = nullptr) {
    GameObject& o = object(name, position, size, parent);
    o.addComponent<Image>();
    return o;
  }
  void tap(Vec2 point) {
    input.tapAt(point);
    world.tick(1.0f / 60.0f);
  }
};

}  // namespace engine::test
