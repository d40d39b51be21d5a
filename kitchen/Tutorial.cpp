#include "kitchen/Tutorial.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Text.h"

PANQUETTE_REGISTER_COMPONENT(Tutorial);

engine::Ref<Tutorial> Tutorial::instance;

void Tutorial::sendIDForTutorial(const std::string&) {
  // filled in with the kitchen interface
}

void Tutorial::typeWordOnDialogueOfCharacter(const std::string&, int) {
  // filled in with the kitchen interface
}

void Tutorial::MoveHandOnPositionAndClick(engine::GameObject*) {
  // filled in with the kitchen interface
}

void Tutorial::startClicking1(engine::GameObject*) {
  // filled in with the kitchen interface
}

void Tutorial::draggingHand(engine::GameObject*, engine::GameObject*) {
  // filled in with the kitchen interface
}

void Tutorial::startMovingHand() {
  // filled in with the kitchen interface
}

void Tutorial::offTutorial() {
  // filled in with the kitchen interface
}

void Tutorial::SetTutorialItemActive(int) {
  // filled in with the kitchen interface
}

void Tutorial::enablingClick() {
  // filled in with the kitchen interface
}

void Tutorial::disablingclick(int) {
  // filled in with the kitchen interface
}

void Tutorial::clickOnOnButton(engine::GameObject*) {
  // filled in with the kitchen interface
}

void Tutorial::awake() {
  // filled in with the kitchen interface
}

void Tutorial::onDestroy() {
  // filled in with the kitchen interface
}

void Tutorial::visitFields(engine::FieldVisitor& v) {
  v("hand", hand);
  v("fromObject", fromObject);
  v("toObject", toObject);
  v("objectsForTutorial", objectsForTutorial);
  v("dialogueBar", dialogueBar);
  v("textOfCharecter", textOfCharecter);
  v("dialogueBarPositions", dialogueBarPositions);
  v("bgForTutorial", bgForTutorial);
  v("TutorialInProgress", TutorialInProgress);
  v("proceed", proceed);
}
