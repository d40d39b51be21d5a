#pragma once

#include <cstdint>

namespace engine {

enum class TimeKind {
  Game,  // scaled by the global time scale: stops while the game is frozen
  Real,  // unscaled: runs while the game is frozen
};

// The frame clock. Game time advances by the real frame time times the time scale.
class Time {
 public:
  // The longest game step one frame may take, so a stall does not skip a level's events.
  static constexpr float kMaxGameStep = 0.25f;

  float deltaTime() const { return deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  double time() const { return time_; }
  double unscaledTime() const { return unscaledTime_; }
  double now(TimeKind kind) const { return kind == TimeKind::Game ? time_ : unscaledTime_; }
  float timeScale() const { return timeScale_; }
  void setTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
  std::int64_t frameCount() const { return frameCount_; }

  void advance(float realSeconds) {
    if (realSeconds < 0.0f) realSeconds = 0.0f;
    unscaledDeltaTime_ = realSeconds;
    float step = realSeconds * timeScale_;
    deltaTime_ = step > kMaxGameStep ? kMaxGameStep : step;
    time_ += deltaTime_;
    unscaledTime_ += unscaledDeltaTime_;
    ++frameCount_;
  }

 private:
  float deltaTime_ = 0.0f;
  float unscaledDeltaTime_ = 0.0f;
  double time_ = 0.0;
  double unscaledTime_ = 0.0;
  float timeScale_ = 1.0f;
  std::int64_t frameCount_ = 0;
};

}  // namespace engine
