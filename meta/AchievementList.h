#pragma once

// What the map's achievements screen offers the map's hub: every achievement row refreshes its
// progress, in list order.
class AchievementList {
 public:
  virtual ~AchievementList() = default;
  virtual void updateAchievments() = 0;
};
