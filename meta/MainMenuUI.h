#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "meta/UI.h"

namespace engine {
class Image;
}
class MainMenu;

// The main menu's screen: the sound and music toggles (stored as "SoundStatus" and "MusicStatus",
// 1 on, 0 off, absent on), the fold-out row of settings buttons, the dialogs that row opens and
// the rate, more-apps and privacy links, opened through the engine's allow-listed link opener.
//
// Folding the row out again cancels the hiding that a fold-in scheduled, so quick taps never leave
// the row out but hidden.
class MainMenuUI : public UI {
 public:
  void start() override;
  void clickOnToggleSound();
  void clickOnToggleMusic();
  void clickOnSettingsButton();
  void moveButtonsBack();
  void doOffObjects(engine::GameObject* button);
  void showClickedDialogue(engine::GameObject* dialogue);
  void clickOnRateUS();
  void clickOnMoreApp();
  void clickOnPrivacyBtn();

  // The links as the buttons open them.
  std::string rateLink() const;
  std::string moreAppsLink() const;

  void visitFields(engine::FieldVisitor& v) override;

  engine::Ref<MainMenu> mainMenu;
  engine::Ref<engine::GameObject> settingsButtons;
  std::vector<engine::Ref<engine::GameObject>> buttonsPosition;
  engine::Ref<engine::GameObject> settingDialogue;
  engine::Ref<engine::Image> sound;
  engine::Ref<engine::Image> music;
  std::vector<std::string> soundImages;  // 0 on, 1 off
  std::vector<std::string> musicImages;
  bool toggleSettings = false;
  // Link settings: the store's details page (the application's identifier follows its "id="), the
  // maker's developer page and the privacy page.
  std::string storeDetailsLink = "https://play.google.com/store/apps/details?id=";
  std::string applicationId = "com.panquette.game";
  std::string storeHost = "https://play.google.com";
  std::string developerId = "Panquette+Games";
  std::string storeCountry = "us";
  std::string privacyLink = "https://panquette.example/privacy";

 private:
  int status(const std::string& key) const;
  void setStatus(const std::string& key, int value);
  void showToggle(const engine::Ref<engine::Image>& image, const std::vector<std::string>& pictures, bool on);
  void openLink(const std::string& link);

  std::vector<engine::RoutineHandle> hiding_;
};
