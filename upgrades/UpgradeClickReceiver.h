#pragma once

namespace engine {
class GameObject;
}

// What the level map's hub offers the upgrade manager: a tapped upgrade button, to open the
// upgrade dialog for it. The hub component implements it.
class UpgradeClickReceiver {
 public:
  virtual ~UpgradeClickReceiver() = default;
  virtual void clickOnItemForUpgrade(engine::GameObject& item) = 0;
};
