#pragma once

#include <string>

#include "engine/core/Routine.h"
#include "engine/core/Scheduler.h"

class UiMAnager;

// Leaving the kitchen behind the loading panel: the panel shows, rotating tips run while the scene
// loads with its activation held for the panel's animation, and the bar follows the load. The
// panel runs at most one tips routine and one activation wait, both for the load in progress: a
// new load replaces them, and a failed load stops them and hides the panel, so a storm of loads
// that fail leaves nothing running. Owned by its UiMAnager, whose `operation` holds the load.
class LoadingPanel {
 public:
  explicit LoadingPanel(UiMAnager& ui);
  LoadingPanel(const LoadingPanel&) = delete;
  LoadingPanel& operator=(const LoadingPanel&) = delete;

  // Loads `sceneName` asynchronously; ignored while a load is pending.
  void load(const std::string& sceneName);
  // Each frame: the bar follows the load. True in the frame a load is found failed, once the panel
  // is hidden and its routines stopped.
  bool follow();

  // Lets the held activation go after the loading animation (3.5 s of real time, so that a load
  // asked for while the game is frozen still finishes).
  engine::Routine activationWait();
  // A random tip at once, then every 2 s while the load is pending.
  engine::Routine tips();
  // Shows the panel and the busy indicator for one frame.
  engine::Routine busy();

 private:
  bool loading() const;
  void stopRoutines();

  UiMAnager& ui_;
  engine::RoutineHandle tips_;
  engine::RoutineHandle wait_;
};
