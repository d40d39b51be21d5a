/*
 * Supplies what the scene tests share: components to describe in JSON, a capture of the log, and a
 * temp folder paired with a world. A test writes scene text through SceneFolder, loads it into the
 * world, then reads Probe's fields or Waker's journal to see what came of it. The journal is
 * static, so every world in the process writes to the same one; building a SceneFolder empties it,
 * which gives each test a clean start.
 */
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/testing/TempDir.h"

namespace engine::testing_scene {

// Scenes give this as a number, so the order matters: 2 is Angry.
enum class Mood { Calm, Busy, Angry };

struct Style {
  float size = 1.0f;
  Color tint;
  std::string font = "sans";
  void visitFields(FieldVisitor& v) {
    v("size", size);
    v("tint", tint);
    v("font", font);
  }
};

// Declares a field of every kind the loader reads.
class Probe : public Component {
 public:
  bool flag = false;
  // The defaults here are not zero, so a field left out of a scene can be told from one that was
  // zeroed.
  int count = 7;
  float speed = 1.5f;
  std::string sprite = "default";
  Vec2 offset;
  Color color;
  Mood mood = Mood::Calm;
  Ref<GameObject> target;
  Ref<Probe> peer;
  std::vector<Ref<GameObject>> items;
  std::vector<int> numbers = {1, 2, 3};
  Style style;
  std::vector<Style> styles;
  // These names are the JSON keys and also appear in the loader's error texts, which the tests
  // quote.
  void visitFields(FieldVisitor& v) override {
    v("flag", flag);
    v("count", count);
    v("speed", speed);
    v("sprite", sprite);
    v("offset", offset);
    v("color", color);
    v("mood", mood);
    v("target", target);
    v("peer", peer);
    v("items", items);
    v("numbers", numbers);
    v("style", style);
    v("styles", styles);
  }
};

// Adds no fields. It counts as a Probe when components are asked for by class, yet has a type name
// of its own.
class SpecialProbe : public Probe {};

// Notes its hooks in a shared journal ("label:awake:<partner name>", "label:tick") and runs a
// routine that ticks every frame once started.
class Waker : public Component {
 public:
  static inline std::vector<std::string> journal;
  std::string label;
  Ref<GameObject> partner;
  void visitFields(FieldVisitor& v) override {
    v("label", label);
    v("partner", partner);
  }
  // Reads through partner, so the entry shows whether the link was already set when the object
  // woke.
  void awake() override { journal.push_back(label + ":awake:" + (partner ? partner->name() : "none")); }
  void start() override { startRoutine(ticking()); }
  // Notes a tick before each wait and never returns by itself, so silence in the journal means the
  // routine was ended from outside.
  Routine ticking() {
    for (;;) {
      journal.push_back(label + ":tick");
      co_await nextFrame();
    }
  }
};

// Collects every log line written while it lives.
class LogLines {
 public:
  // Every level other than Error lands in debug, warnings included.
  LogLines()
      : previous_(Log::setSink([this](LogLevel level, std::string_view line) {
          (level == LogLevel::Error ? errors : debug).emplace_back(line);
        })) {}
  ~LogLines() { Log::setSink(std::move(previous_)); }
  // The sink holds this, so a copy would leave it writing to the first object.
  LogLines(const LogLines&) = delete;
  LogLines& operator=(const LogLines&) = delete;

  bool anyErrorContains(std::string_view text) const { return contains(errors, text); }
  bool anyDebugContains(std::string_view text) const { return contains(debug, text); }

  std::vector<std::string> errors;
  std::vector<std::string> debug;

 private:
  static bool contains(const std::vector<std::string>& lines, std::string_view text) {
    for (const auto& line : lines) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }
  // Declared last, because its initializer installs the sink and both lists must exist by then.
  Log::Sink previous_;
};

// A temp folder of scene files and a world to load them into.
struct SceneFolder {
  test::TempDir dir;
  World world;

  SceneFolder() { Waker::journal.clear(); }

  // Adds ".json" itself, so a scene called "Levels Upgrades 1.1" keeps its dot. Returns the full
  // path for the loader.
  std::filesystem::path write(const std::string& name, const std::string& json) const {
    dir.write(name + ".json", json);
    return dir.path() / (name + ".json");
  }
  std::size_t topLevelCount() { return world.sceneRoot().childCount(); }
};

}  // namespace engine::testing_scene
