#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "kitchen/TutorialStepTable.h"

namespace engine {
class Text;
}
class SoundManager;

// The scene's hint overlay (backdrop on the target, pulsing hand, dialogue bar) and the step
// machine that turns the ids customers and stations send into hints.
class Tutorial : public engine::Component {
 public:
  // The scene's live tutorial; empty once its scene is gone.
  static engine::Ref<Tutorial> instance;

  // The step machine: decides from the stored steps which hint an id brings.
  virtual void sendIDForTutorial(const std::string& id);

  // Shows a hint text on target positionOfBg of objectsForTutorial.
  void typeWordOnDialogueOfCharacter(const std::string& text, int positionOfBg);
  // Shows the pulsing hand above an object.
  void MoveHandOnPositionAndClick(engine::GameObject* position);
  // One pulse of the hand; it repeats itself.
  void startClicking1(engine::GameObject* position);
  // Starts the hand's drag loop between two objects.
  void draggingHand(engine::GameObject* from, engine::GameObject* to);
  // One leg of the drag loop.
  void startMovingHand();
  // Hides the hint.
  void offTutorial();
  // Lets a target take taps again 2 s (real time) after its hint.
  void SetTutorialItemActive(int itemIndex);
  // Every target takes taps.
  void enablingClick();
  // No target takes taps.
  void disablingclick(int index);
  // Plays the button sound and hides an object.
  void clickOnOnButton(engine::GameObject* objectToOff);
  // The same for buttons, which name the object by its path (absolute, or relative to this one).
  void clickOnOnButton(const std::string& objectPath);

  // Claims the scene's instance.
  void awake() override;
  // Gives the instance up.
  void onDestroy() override;
  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<engine::GameObject> hand;
  engine::Ref<engine::GameObject> fromObject;                       // drag loop start
  engine::Ref<engine::GameObject> toObject;                         // drag loop end
  std::vector<engine::Ref<engine::GameObject>> objectsForTutorial;  // the hint targets by index
  engine::Ref<engine::GameObject> dialogueBar;
  engine::Ref<engine::Text> textOfCharecter;
  std::vector<engine::Ref<engine::GameObject>> dialogueBarPositions;  // [0], [1] rest, [2] shown
  engine::Ref<engine::GameObject> bgForTutorial;
  // How far above its target the hand sits (world units of the scene).
  float handOffsetY = 0.6f;
  // Above 0 the backdrop becomes a square this many times the target's longer side, made smaller
  // where it would run past the screen's edge; 0 keeps the backdrop's scene size.
  float highlightPadding = 0.0f;
  bool TutorialInProgress = false;
  bool proceed = false;  // the scene has shown a hint

 private:
  // The step table, read from its data file at the first id.
  const TutorialStepTable& stepTable();
  engine::GameObject* tutorialTarget(int index) const;
  engine::GameObject* findObject(const std::string& path) const;
  void setTargetsTakeTaps(bool on);
  // Sizes the backdrop around the target (see highlightPadding).
  void fitHighlight(const engine::GameObject& target);
  void playSound(void (SoundManager::*effect)(float));

  std::shared_ptr<const TutorialStepTable> steps_;
  engine::TweenHandle barTween_;  // the bar sliding into its shown place
};
