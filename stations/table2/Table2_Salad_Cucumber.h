#pragma once

#include <string>
#include <vector>

#include "stations/table2/Table2_AdOns.h"

class Table2_Cucumber_Plate;

// The cucumber: a tap on the whole one plays its cutting frames and lays three slices on the tray;
// a tap on a slice sends it to slot 1 of an octopus plate and frees its place on the tray.
class Table2_Salad_Cucumber : public Table2_AdOns {
 public:
  void onTap(const engine::TapEvent& event) override;
  void upgradeItems() override;
  void setPrice() override;
  // The cutting frames, then three slices for the tray.
  engine::Routine cuttCucumber();
  // The slice has left the tray for a plate: its place on its tray is free again.
  void doFreePLate();

  void visitFields(engine::FieldVisitor& v) override;

  bool isInPlate = false;  // a slice lying on a tray
  // The tray whose place a slice frees: the scene's tray on the whole cucumber; a slice takes the
  // tray it was laid on.
  engine::Ref<Table2_Cucumber_Plate> cucumberPlate;
  std::vector<std::string> inTray;              // slice picture by cucumber level
  std::string inTraySprite;                     // slice picture of this level
  int placeNumber = 0;                          // the slice's place on its tray
  bool isWorking = false;                       // cutting
  std::vector<std::string> animationOfCutting;  // working cutting frames
  std::vector<std::string> animationOfCutting1;
  std::vector<std::string> animationOfCutting2;
  std::vector<std::string> animationOfCutting3;
  engine::RoutineHandle cuttingAnimation;

  // Seconds each cutting frame shows.
  static constexpr double kFrameSeconds = 0.5;
  // Slices a cut yields, whatever the tray can hold.
  static constexpr int kSlicesPerCut = 3;
};
