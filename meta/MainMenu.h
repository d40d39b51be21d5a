#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class MainMenuUI;

// The main menu's controller: at its start the tween library is reset, the menu music plays and
// the Play button shows 1 s later. Play loads the level map behind the loading panel, whose bar
// fills for 7 s before the real load starts. The privacy consent dialog's Accept runs the set-up
// again; the contact-support dialog leads to the support screen, a scene of its own.
//
// Play acts once per visit; a load that fails (the map missing from the build) takes the loading
// panel away again and Play answers once more. The support screen is opened by name only when the
// build holds it; otherwise the dialog says so.
class MainMenu : public engine::Component {
 public:
  static constexpr const char* kMapScene = "Levels Upgrades 1.1";
  static constexpr double kPlayButtonDelay = 1.0;
  static constexpr float kLoadingFillSeconds = 7.0f;

  void start() override;
  void initializeThings();
  engine::Routine activePlayButton();
  void clickOnAcceptButton();
  void clickOnConstactSupport();
  void clickOnPlayButton();
  void ClickOnPlayButton_Old();
  void loadScene(const std::string& sceneName);
  engine::Routine showTips();
  engine::Routine loadSceneThroughAsync(std::string sceneName);
  // The contact-support dialog's button: the support screen, when the build has it.
  void openSupportScreen();
  bool isLoading() const { return loading_; }

  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<MainMenuUI> maineMenuUI;
  engine::Ref<engine::GameObject> consentDialogue;
  engine::Ref<engine::GameObject> loadingScreen;
  engine::Ref<engine::GameObject> settingDialogue;
  engine::Ref<engine::GameObject> contactSupport;
  engine::Ref<engine::GameObject> playButton;
  engine::Ref<engine::Image> fillLoadingImage;
  // The support screen's scene, and where the dialog says it is not in this build.
  std::string supportScene = "Support";
  engine::Ref<engine::Text> supportNotice;

 private:
  void scaleTwice(engine::GameObject& dialog, float first, float second, std::function<void()> done);

  bool loading_ = false;
  bool accepting_ = false;
  bool toSupport_ = false;
  engine::RoutineHandle tips_;
};
