/*
 * Shared components for the core tests: one journals its lifecycle hooks so that tests can compare
 * their order, another carries fields of many kinds for tests that go through declared fields.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"

namespace engine::testing_core {

// Records its lifecycle calls into a shared journal: "name:hook".
class Recorder : public Component {
 public:
  // Not owned, and null means nothing is recorded. It must outlive the world, whose teardown still
  // calls hooks. It is not a declared field, so a copied recorder starts without one.
  std::vector<std::string>* journal = nullptr;
  std::string label;
  void awake() override { note("awake"); }
  void onEnable() override { note("enable"); }
  void start() override { note("start"); }
  void update() override { note("update"); }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }
  void note(const std::string& hook) {
    if (journal) journal->push_back(label + ":" + hook);
  }
};

// Runs after Recorder in execution order.
class LateRecorder : public Recorder {};

struct Linked : Component {
  int count = 0;
  float speed = 1.5f;
  std::string word;
  bool flag = false;
  Vec2 spot;
  Color tint;
  Ref<GameObject> target;
  Ref<Linked> peer;
  std::vector<Ref<GameObject>> targets;
  std::vector<int> numbers;
  // Copying carries over only the fields named here, so a new field needs its own line.
  void visitFields(FieldVisitor& v) override {
    v("count", count);
    v("speed", speed);
    v("word", word);
    v("flag", flag);
    v("spot", spot);
    v("tint", tint);
    v("target", target);
    v("peer", peer);
    v("targets", targets);
    v("numbers", numbers);
  }
};

inline Recorder& addRecorder(GameObject& o, std::vector<std::string>& journal, std::string label) {
  // Journal and label are set before adding, because awake and enable may run inside addComponent.
  auto r = std::make_unique<Recorder>();
  r->journal = &journal;
  r->label = std::move(label);
  return static_cast<Recorder&>(o.addComponent(std::move(r)));
}

}  // namespace engine::testing_core
