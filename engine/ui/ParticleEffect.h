#pragma once

#include "engine/core/Component.h"

namespace engine {

// A particle effect as state for the front end: playing or not, and how often it was started.
// With playOnAwake it starts whenever it becomes active and enabled; it stops when it stops being.
// Fields: playOnAwake (default true).
class ParticleEffect : public Component {
 public:
  bool playOnAwake() const { return playOnAwake_; }
  void setPlayOnAwake(bool on) { playOnAwake_ = on; }

  // Starts (or restarts) the effect.
  void play();
  void stop() { playing_ = false; }
  bool isPlaying() const { return playing_; }
  int playCount() const { return playCount_; }

  void onEnable() override;
  void onDisable() override { stop(); }
  void visitFields(FieldVisitor& v) override { v("playOnAwake", playOnAwake_); }

 private:
  bool playOnAwake_ = true;
  bool playing_ = false;
  int playCount_ = 0;
};

}  // namespace engine
