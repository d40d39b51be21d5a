#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

class MakerManager;
class ReadyToServeItems;

// A machine that makes ready dishes in batches and hands each to its manager.
class Maker : public engine::Component {
 public:
  // Starts a batch unless the machine is working or locked.
  virtual void startMaker();
  // Reads the machine level, sprite and batch size and upgrades its dish template.
  virtual void upgradeItem();
  // The tap on the machine; tap-started machines start a batch.
  void onTap(const engine::TapEvent& event) override;
  // The shelf stations' unlock rule.
  virtual void DoActiveItems();

  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<MakerManager> makerManager;           // where finished dishes go
  engine::Ref<ReadyToServeItems> readyToServeItem;  // dish template; each dish is a copy
  engine::Ref<engine::GameObject> timer;            // timer dial; its first child is the fill
  engine::Ref<engine::GameObject> unlockParticles;
  std::vector<std::string> upgradeImage;  // machine sprite per level
  bool isWorking = false;
  bool isClickable = false;
  bool isLocked = false;
  bool instantMaking = false;
  bool byDefaultUnlock = false;
  int copiesToMake = 0;  // dishes per batch
  int unlockNumber = 0;  // machine level
  int timeToMake = 0;    // seconds per batch
};
