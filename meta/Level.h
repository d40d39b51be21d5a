#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class LevelManager;

// One level button of the level map. Its layout (playAnimations) shows whether the level is
// locked, current or completed, its stars (jobs done) and its key icon, and counts the level's key
// once it has been won; a tap checks keys, energy and remaining jobs, loads the level's next job
// into the economy and opens the target screen, then moves the current-level marker here.
//
// Lifecycle: start registers the tap handlers (selectLevel, then SelectbyTap) on the object's
// Button. All links are scene data; levelNumber, subLevelNumbers and isOpen are set by the layout.
class Level : public engine::Component {
 public:
  engine::Ref<LevelManager> levelManager;
  engine::Ref<engine::GameObject> starParent;  // its first three children are the stars 1 to 3
  engine::Ref<engine::GameObject> profilePic;
  engine::Ref<engine::GameObject> circle;
  engine::Ref<engine::GameObject> particles;
  std::vector<engine::Ref<engine::GameObject>> nextKeyDoor;
  engine::Ref<engine::GameObject> text;       // holds the Text with the level number
  engine::Ref<engine::GameObject> keyObject;  // the key icon (Image, Animator)
  std::vector<engine::Vec2> keyMovePosition;  // the key's flight target, then its resting place
  int levelNumber = 0;
  int subLevelNumbers = 1;  // the job to play next, 1 to 3; 4 once all three are done
  int requiredKeys = 0;
  int slotKeys = 0;
  float valueOfScroll = 0.0f;
  bool isOpen = false;
  bool isAutoKeyAdded = false;
  std::string completeLevelStone;
  std::string unlockLevelStone;
  std::string lockImage;
  engine::Ref<engine::Image> selfImage;
  engine::Ref<engine::Text> keyStatus;  // optional keys label of the button's world

  void start() override;
  void visitFields(engine::FieldVisitor& v) override;

  // Lays the button out for the highest completed level `levelValue`.
  void playAnimations(int levelValue);
  void keyAndButtonStatus();
  void selectLevel();
  void SelectbyTap();
  void checkIsLevelOpen();
  engine::Routine keyAddAnimation();

  // The level's key has been added to the key total.
  bool keyCounted() const;

 private:
  void showMarker(bool shown);
  void setPicture(const std::string& sprite);
  // Counts the level's won key once: its "isAdded of" flag and the raised total in one change.
  void countKeyOnce();
  void popButton();
};
