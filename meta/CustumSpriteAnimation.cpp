/*
 * Plays a list of sprites into one image by means of a coroutine. Each way of starting goes
 * through restart, which ends the old routine before it starts a new one, so two routines never
 * draw into the same image. The routine reads the switches again between frames, so a changed flag
 * takes effect at the next step without a restart.
 */
#include "meta/CustumSpriteAnimation.h"

#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"

PANQUETTE_REGISTER_COMPONENT(CustumSpriteAnimation);
PANQUETTE_REGISTER_METHOD(CustumSpriteAnimation, stopAnimation);

namespace {
// Scene data passes the switch as text: "true" or "1" switches the animation on.
const bool registeredStatus = engine::ComponentRegistry::addMethod(
    std::type_index(typeid(CustumSpriteAnimation)), "AnimationStatus",
    [](engine::Component& c, const std::string& argument) {
      // The comparison is exact: "True" or "yes" switches the animation off.
      static_cast<CustumSpriteAnimation&>(c).AnimationStatus(argument == "true" || argument == "1");
    });
}  // namespace

void CustumSpriteAnimation::start() {
  myImg = gameObject().getComponent<engine::Image>();
  restart();
}

void CustumSpriteAnimation::AnimationStatus(bool action) {
  playAnimation = action;
  restart();
}

void CustumSpriteAnimation::stopAnimation() {
  if (routine_) stopRoutine(routine_);
  // The handle is emptied so that isAnimating and the next stop do not ask about a finished
  // routine.
  routine_ = {};
}

bool CustumSpriteAnimation::isAnimating() const { return routine_ && world().scheduler().running(routine_); }

void CustumSpriteAnimation::restart() {
  stopAnimation();
  // Switched off, the routine would end at once: none is started.
  if (!playAnimation || !gameObject().activeInHierarchy()) return;
  routine_ = startRoutine(frames());
}

void CustumSpriteAnimation::show(std::size_t frame) {
  if (!myImg) return;
  myImg->setSprite(spriteAnimation[frame]);
  myImg->setNativeSize();
}

engine::Routine CustumSpriteAnimation::frames() {
  // The component can be destroyed during a wait, so self is tested after each one, before a
  // member is touched.
  engine::Ref<CustumSpriteAnimation> self(this);
  do {
    if (!playAnimation) co_return;
    const std::size_t n = spriteAnimation.size();
    if (n == 0) {
      engine::logError("CustumSpriteAnimation: ", gameObject().path(), " has no frames; the animation ends");
      co_return;
    }
    // Stays true only if the forward pass reached the last frame; a pass cut short by
    // playAnimation gets no way back.
    bool ranThrough = true;
    for (std::size_t i = 0; i < n; ++i) {
      if (!playAnimation) {
        ranThrough = false;
        break;
      }
      show(i);
      co_await engine::wait(spriteSwitchSpeed);
      if (!self) co_return;
    }
    if (ranThrough && playAnimation && pingPong) {
      for (std::size_t i = n - 1; i >= 1 && playAnimation; --i) {
        co_await engine::wait(spriteSwitchSpeed);
        if (!self) co_return;
        show(i);
      }
    }
  } while (loop || pingPong);
}

void CustumSpriteAnimation::visitFields(engine::FieldVisitor& v) {
  v("myImg", myImg);
  v("spriteAnimation", spriteAnimation);
  v("playSingleTime", playSingleTime);
  v("pingPong", pingPong);
  v("loop", loop);
  v("playAnimation", playAnimation);
  v("spriteSwitchSpeed", spriteSwitchSpeed);
}
