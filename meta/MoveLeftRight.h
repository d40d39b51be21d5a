#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class ParticleEffect;
}  // namespace engine

// A small decoration of the map (a car, a crab, a fish) that goes left and right between two local
// x bounds once started, facing its way by the sign of its horizontal scale, with optional turning
// wheels and exhaust, and a horn or crab sound on tap.
class MoveLeftRight : public engine::Component {
 public:
  static constexpr double kHornSeconds = 5.0;
  static constexpr double kFastSeconds = 5.0;
  static constexpr float kTyreDegreesPerFrame = 5.0f;

  float Left_X_Pos = 0.0f;
  float Right_X_Pos = 0.0f;
  float tempScale = 1.0f;
  float MovingSpeed = 300.0f;
  engine::Ref<engine::GameObject> tyre1;
  engine::Ref<engine::GameObject> tyre2;
  engine::Ref<engine::ParticleEffect> Smoke;
  bool left = true;
  bool right = false;
  bool isStart = false;
  float _clickedSpeed = 0.0f;
  std::string carHorn;  // the sound clip
  bool playhorn = false;

  MoveLeftRight();
  ~MoveLeftRight() override;

  void awake() override;
  void start() override;
  void update() override;
  void visitFields(engine::FieldVisitor& v) override;

  void StartCar();
  void ChangeDirection();
  void PlayCarHorn();
  void PlayCrabSound();
  void AquraimClicked();
  void SetDefaultValue();

  // Null until awake.
  engine::AudioSource* hornSource() const { return source_.get(); }

 private:
  void turn();
  std::unique_ptr<engine::AudioSource> source_;
};
