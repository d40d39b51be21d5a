#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Image;
}

// A frame animation drawn into the image of its own object: the frames in turn, one every
// `spriteSwitchSpeed` seconds of game time, once, looping, or there and back (ping-pong). At most
// one frame routine runs; it stops with the object and starts again only through AnimationStatus
// or a new start.
//
// A list with no frames has nothing to show: the routine ends at once, whatever the mode, instead
// of restarting itself within the frame for ever.
class CustumSpriteAnimation : public engine::Component {
 public:
  // Switches the animation on (true) or off (false) and restarts the routine.
  void AnimationStatus(bool action);
  // Stops the running frame routine, if any.
  void stopAnimation();
  // Whether a frame routine is running.
  bool isAnimating() const;

  void start() override;
  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<engine::Image> myImg;
  std::vector<std::string> spriteAnimation;
  bool playSingleTime = false;
  bool pingPong = false;
  bool loop = false;
  bool playAnimation = false;
  float spriteSwitchSpeed = 0.5f;

 private:
  void restart();
  engine::Routine frames();
  void show(std::size_t frame);

  engine::RoutineHandle routine_;
};
