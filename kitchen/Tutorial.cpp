/*
 * Turns ids into hints shown over the scene and records in the preference store which ones were
 * given. sendIDForTutorial picks the hint an id still has to give, marks it and passes its text
 * and target index to typeWordOnDialogueOfCharacter, which places the backdrop, hand and dialogue
 * bar. The hand's tweens restart themselves from their callbacks, so offTutorial kills them before
 * hiding the hand. Targets are looked up in objectsForTutorial by index, so the order of that list
 * must match the numbers in the step table.
 */
#include "kitchen/Tutorial.h"

#include <algorithm>
#include <cmath>

#include "data/GameConstants.h"
#include "data/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Singleton.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/services/Random.h"
#include "engine/services/TextResources.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

PANQUETTE_REGISTER_COMPONENT(Tutorial);
PANQUETTE_REGISTER_METHOD(Tutorial, offTutorial);
PANQUETTE_REGISTER_METHOD(Tutorial, enablingClick);

namespace {
// Buttons name the object to hide by its path.
const bool registeredClickOnOnButton = engine::ComponentRegistry::addMethod(
    std::type_index(typeid(Tutorial)), "clickOnOnButton",
    [](engine::Component& c, const std::string& path) { static_cast<Tutorial&>(c).clickOnOnButton(path); });
}  // namespace

engine::Ref<Tutorial> Tutorial::instance;

void Tutorial::awake() {
  engine::claimSingleton(instance, *this, /*keep=*/false);
  // A new scene has shown no hint yet; sendIDForTutorial relies on this to restart an unfinished
  // chain.
  proceed = false;
}

void Tutorial::onDestroy() {
  // Only the current holder clears the pointer, so the late end of an older tutorial cannot remove
  // a newer one's claim.
  if (instance == this) instance.reset();
}

// --- The step machine ------------------------------------------------------------------------

void Tutorial::sendIDForTutorial(const std::string& id) {
  // The id is tried as a chain, then as a one-shot, then as a side target, and one call gives at
  // most one hint. The key is stored before the hint is shown, so the hint counts as given from
  // that moment.
  auto* prefs = world().service<engine::PreferenceStore>();
  if (!prefs) {
    engine::logError("Tutorial: no preference store; id ", id, " ignored");
    return;
  }
  // A side-target id names no chain or one-shot (the table refuses it there), and once its key is
  // set it shows nothing more: the table need not be read for it.
  const int sideTarget = TutorialStepTable::sideTargetNumber(id);
  if (sideTarget != 0 && prefs->getInt(GameConstants::sideTargetTutorialKey(sideTarget), 0) != 0) return;
  const TutorialStepTable& table = stepTable();

  if (const auto* chain = table.chain(id)) {
    // The first hint of a scene restarts a chain that was left unfinished in an earlier one.
    if (prefs->getInt(chain->completionKey, 0) == 0 && !proceed) {
      prefs->batch([&] {
        for (const auto& step : chain->steps) prefs->setInt(step.key, 0);
      });
    }
    for (std::size_t k = 0; k < chain->steps.size(); ++k) {
      const auto& step = chain->steps[k];
      // Steps come in order, one per call. With stored keys 1, 0, 0 this call marks and shows the
      // second step, and the next call gives the third.
      if (prefs->getInt(step.key, 0) != 0) continue;
      const bool last = k + 1 == chain->steps.size();
      prefs->batch([&] {
        prefs->setInt(step.key, 1);
        // The last step also marks the whole chain as complete, which keeps a later scene from
        // resetting its steps.
        if (last) prefs->setInt(chain->completionKey, 1);
      });
      typeWordOnDialogueOfCharacter(GameConstants::tutorialText[step.hint.text], step.hint.target);
      return;
    }
    return;
  }

  if (const auto* shot = table.oneShot(id)) {
    if (prefs->getInt(shot->key, 0) != 0) return;
    prefs->setInt(shot->key, 1);
    typeWordOnDialogueOfCharacter(GameConstants::tutorialText[shot->hint.text], shot->hint.target);
    return;
  }

  if (sideTarget != 0) {
    prefs->setInt(GameConstants::sideTargetTutorialKey(sideTarget), 1);
    typeWordOnDialogueOfCharacter(GameConstants::sideTargetText[sideTarget], table.sideTargetTarget());
  }
  // Any other id (a dish without a tutorial, another restaurant's id) changes nothing.
}

const TutorialStepTable& Tutorial::stepTable() {
  // Loaded at first use and then kept. The load does not return null, even on failure, so the
  // dereference below holds; an empty table simply matches no chain or one-shot.
  if (!steps_) {
    steps_ = TutorialStepTable::load(world().service<engine::TextResources>(),
                                     world().service<TutorialStepCache>());
  }
  return *steps_;
}

// --- The hint overlay ------------------------------------------------------------------------

void Tutorial::fitHighlight(const engine::GameObject& target) {
  // The negated comparison also turns away a NaN padding, which a plain "<= 0" test would let
  // through.
  if (!(highlightPadding > 0.0f) || !bgForTutorial) return;
  // Half the design screen: a backdrop that ran past its edge would be cut off there.
  constexpr float kHalfWidth = 540.0f, kHalfHeight = 960.0f;
  const engine::Vec2 scale = target.lossyScale();
  const engine::Vec2 size = target.size();
  // A target 200 by 100 on screen with a padding of 1.5 gives a side of 300. Centred at x = 450 it
  // has 90 left to the edge, so the next step cuts the side to 180, keeping the square centred on
  // its target.
  float side = std::max(std::fabs(size.x * scale.x), std::fabs(size.y * scale.y)) * highlightPadding;
  const engine::Vec2 at = target.position();
  side = std::min({side, 2.0f * (kHalfWidth - std::fabs(at.x)), 2.0f * (kHalfHeight - std::fabs(at.y))});
  if (!(side > 0.0f)) return;  // a target at or past the edge keeps the scene's size
  const engine::Vec2 parentScale =
      bgForTutorial->parent() ? bgForTutorial->parent()->lossyScale() : engine::Vec2{1.0f, 1.0f};
  const engine::Vec2 own = bgForTutorial->localScale();
  // The size is set in the backdrop's own units, so the wanted side is divided by the scales that
  // will enlarge it. A side of 180 under a parent scale of 0.5 and an own scale of 1 needs a size
  // of 360; a zero scale would divide by zero and is turned away below.
  const float sx = std::fabs(parentScale.x * own.x), sy = std::fabs(parentScale.y * own.y);
  if (!(sx > 0.0f) || !(sy > 0.0f)) return;
  bgForTutorial->setSize({side / sx, side / sy});
}

void Tutorial::typeWordOnDialogueOfCharacter(const std::string& text, int positionOfBg) {
  // Set before the checks that can end the call, so even a hint that is not displayed stops later
  // ids in this scene from restarting their chains.
  proceed = true;
  playSound(&SoundManager::itemThrowSound);
  if (!gameObject().activeInHierarchy()) return;

  engine::GameObject* target = tutorialTarget(positionOfBg);
  if (!target) {
    engine::logError("Tutorial: no hint target ", positionOfBg, " (", objectsForTutorial.size(),
                     " set); hint \"", text, "\" not shown");
    return;
  }
  if (bgForTutorial) {
    bgForTutorial->setPosition(target->position());
    fitHighlight(*target);
  }
  MoveHandOnPositionAndClick(target);
  if (bgForTutorial) bgForTutorial->setActive(true);
  if (dialogueBar) dialogueBar->setActive(true);
  if (textOfCharecter) textOfCharecter->setText(text);

  auto* tweens = world().system<engine::TweenSystem>();
  engine::GameObject* shownPlace = dialogueBarPositions.size() > 2 ? dialogueBarPositions[2].get() : nullptr;
  if (tweens && dialogueBar) {
    // A newer hint takes the bar from where it stands.
    if (barTween_) tweens->kill(barTween_);
    // With no third position the bar slides to where it already stands, so the completion step
    // still runs.
    const engine::Vec2 to = shownPlace ? shownPlace->position() : dialogueBar->position();
    engine::Ref<Tutorial> self(this);
    // The name is copied now because the target may be gone when the slide ends 0.3 s later.
    const std::string targetName = target->name();
    barTween_ =
        tweens->move(*dialogueBar, to, 0.3f, engine::TweenSpace::World).onComplete([self, targetName] {
          if (!self) return;
          // The slide has ended, so the handle is dropped and offTutorial has no finished tween to
          // kill.
          self->barTween_ = {};
          if (self->dialogueBar) self->dialogueBar->setActive(true);
          if (self->bgForTutorial) self->bgForTutorial->setActive(true);
          if (!self->dialogueBar) return;
          // Targets whose name contains one of these two words get their own bar place, set after
          // the slide; the others keep the place the slide reached.
          if (targetName.find("Upgrade") != std::string::npos) {
            self->dialogueBar->setLocalPosition({-463.0f, -363.0f});
          } else if (targetName.find(GameConstants::sideTargetTutorial) != std::string::npos) {
            self->dialogueBar->setLocalPosition({163.0f, 563.0f});
          }
        });
  }
  // Does not depend on the slide: the target gets its taps back even when there is no tween system
  // or no bar.
  SetTutorialItemActive(positionOfBg);
}

void Tutorial::MoveHandOnPositionAndClick(engine::GameObject* position) {
  if (!position || !hand || !gameObject().activeInHierarchy()) return;
  hand->setActive(true);
  hand->setPosition(position->position() + engine::Vec2{0.0f, handOffsetY});
  startClicking1(position);
}

// One pulse grows the hand to 1.2 in 0.3 s and shrinks it to 1.0 in another 0.3 s. It then calls
// itself, so the hand pulses until its tweens are killed.
void Tutorial::startClicking1(engine::GameObject* position) {
  auto* tweens = world().system<engine::TweenSystem>();
  if (!tweens || !hand) return;
  // A newer hint arrives while the old pulse is still running; without this both loops would scale
  // the same hand.
  tweens->kill(*hand, false);
  engine::Ref<Tutorial> self(this);
  engine::Ref<engine::GameObject> target(position);
  tweens->scale(*hand, 1.2f, 0.3f).onComplete([self, target] {
    if (!self || !self->hand) return;
    // The hand follows a target that moves; one that has gone leaves it where it is.
    if (target) self->hand->setPosition(target->position() + engine::Vec2{0.0f, self->handOffsetY});
    auto* tw = self->world().system<engine::TweenSystem>();
    tw->scale(*self->hand, 1.0f, 0.3f).onComplete([self, target] {
      if (self) self->startClicking1(target.get());
    });
  });
}

void Tutorial::draggingHand(engine::GameObject* from, engine::GameObject* to) {
  // The ends are kept in members because each leg reads them again, so a new pair takes effect
  // from the next leg on.
  fromObject = from;
  toObject = to;
  if (!hand || !from) return;
  hand->setPosition(from->position());
  startMovingHand();
}

void Tutorial::startMovingHand() {
  auto* tweens = world().system<engine::TweenSystem>();
  if (!tweens || !hand || !fromObject || !toObject) return;
  // These checks are repeated every round, so the loop ends by itself once an end object has gone
  // or this object is inactive.
  if (!gameObject().activeInHierarchy()) return;
  hand->setActive(true);
  engine::Ref<Tutorial> self(this);
  tweens->move(*hand, toObject->position(), 0.5f, engine::TweenSpace::World).onComplete([self] {
    if (!self || !self->hand || !self->fromObject) return;
    // The hand travels back hidden and is shown again at the start of the next round, so the
    // player sees the drag in one direction only.
    self->hand->setActive(false);
    auto* tw = self->world().system<engine::TweenSystem>();
    tw->move(*self->hand, self->fromObject->position(), 0.5f, engine::TweenSpace::World).onComplete([self] {
      if (self) self->startMovingHand();
    });
  });
}

void Tutorial::offTutorial() {
  auto* tweens = world().system<engine::TweenSystem>();
  if (bgForTutorial) bgForTutorial->setActive(false);
  if (hand) {
    // Ends the pulse or the drag loop. Either would start over on its own, and the drag loop would
    // show the hand again.
    if (tweens) tweens->kill(*hand, false);
    hand->setActive(false);
  }
  if (!dialogueBar) return;
  // A bar still sliding in must not show itself again once the hint is closed.
  if (tweens && barTween_) tweens->kill(barTween_);
  barTween_ = {};
  dialogueBar->setActive(false);
  // Index of the rest place; without a random service it stays 0. A place that is not set leaves
  // the hidden bar where it stood.
  int r = 0;
  if (auto* random = world().service<engine::Random>()) r = random->range(0, 2);
  if (r < static_cast<int>(dialogueBarPositions.size()) && dialogueBarPositions[r]) {
    dialogueBar->setPosition(dialogueBarPositions[r]->position());
  }
}

void Tutorial::SetTutorialItemActive(int itemIndex) {
  // The target is looked up now and held by Ref, so a later change to the list does not redirect
  // the pending enable, and a target that has gone by then is skipped.
  engine::Ref<engine::GameObject> target(tutorialTarget(itemIndex));
  if (!target) return;
  // Not cancelled by a newer hint or offTutorial: each pending enable gives its own target taps.
  invoke(
      "SetTutorialItemActive", 2.0,
      [target] {
        if (!target) return;
        if (auto* image = target->getComponent<engine::Image>()) image->setRaycastTarget(true);
      },
      engine::TimeKind::Real);
}

void Tutorial::enablingClick() { setTargetsTakeTaps(true); }

// Switches the whole list off whatever the argument is. An enable still pending from
// SetTutorialItemActive can give its one target taps again afterwards.
void Tutorial::disablingclick(int) { setTargetsTakeTaps(false); }

void Tutorial::clickOnOnButton(engine::GameObject* objectToOff) {
  playSound(&SoundManager::buttonSound);
  if (objectToOff) objectToOff->setActive(false);
}

// A path that finds nothing still plays the button sound, but hides nothing.
void Tutorial::clickOnOnButton(const std::string& objectPath) { clickOnOnButton(findObject(objectPath)); }

engine::GameObject* Tutorial::findObject(const std::string& path) const {
  // An empty path means no object and is not logged, unlike a path without a match.
  if (path.empty()) return nullptr;
  engine::GameObject* found = path.front() == '/' ? world().find(path) : gameObject().find(path);
  if (!found) engine::logError("Tutorial: no object at ", path);
  return found;
}

engine::GameObject* Tutorial::tutorialTarget(int index) const {
  // Gives null both for an index outside the list and for an empty slot, so callers need one test
  // for the two cases.
  if (index < 0 || index >= static_cast<int>(objectsForTutorial.size())) return nullptr;
  return objectsForTutorial[index].get();
}

void Tutorial::setTargetsTakeTaps(bool on) {
  for (auto& target : objectsForTutorial) {
    if (!target) continue;
    if (auto* image = target->getComponent<engine::Image>()) image->setRaycastTarget(on);
  }
}

// Takes the effect as a member pointer so that the check for a missing sound manager stands in one
// place; without a manager the call is silent.
void Tutorial::playSound(void (SoundManager::*effect)(float)) {
  if (auto* sound = SoundManager::_instance.get()) (sound->*effect)(1.0f);
}

// steps_ and barTween_ are not visited: the first is loaded on demand and the second has meaning
// only while the bar slides.
void Tutorial::visitFields(engine::FieldVisitor& v) {
  v("hand", hand);
  v("fromObject", fromObject);
  v("toObject", toObject);
  v("objectsForTutorial", objectsForTutorial);
  v("dialogueBar", dialogueBar);
  v("textOfCharecter", textOfCharecter);
  v("dialogueBarPositions", dialogueBarPositions);
  v("bgForTutorial", bgForTutorial);
  v("handOffsetY", handOffsetY);
  v("highlightPadding", highlightPadding);
  v("TutorialInProgress", TutorialInProgress);
  v("proceed", proceed);
}
