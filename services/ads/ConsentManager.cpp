/*
 * Runs the age question and passes the answer to the coordinator. Slider moves end in
 * OnSliderValueChange, which keeps the label, the stored age and the continue button in step; the
 * confirm handler then sends that stored age and hides the dialog. The two link handlers open
 * addresses kept on AdsManager, and do nothing without it or a link service.
 */
#include "services/ads/ConsentManager.h"

#include <cmath>
#include <sstream>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/services/LinkOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "services/ads/AdsManager.h"

PANQUETTE_REGISTER_COMPONENT(ConsentManager);
PANQUETTE_REGISTER_METHOD(ConsentManager, OnConsentButtonPressed);
PANQUETTE_REGISTER_METHOD(ConsentManager, OnPrivacyPolicyButtonClicked);
PANQUETTE_REGISTER_METHOD(ConsentManager, OnTermsOfUserButtonClicked);

void ConsentManager::visitFields(engine::FieldVisitor& v) {
  v("ageCounter", ageCounter);
  v("continueButton", continueButton);
  v("consentDialogue", consentDialogue);
  v("ageSlider", ageSlider);
  v("maxAge", maxAge);
}

void ConsentManager::awake() {
  if (engine::Scrollbar* slider = ageSlider.get()) {
    engine::Ref<ConsentManager> self(this);
    // The listener goes through a reference checked at each event, so a slider move after this
    // component is gone does nothing.
    slider->onValueChanged().addListener([self](const float& value) {
      if (ConsentManager* consent = self.get()) {
        // Whole years on the slider: the label reads as the age that will be stored.
        consent->OnSliderValueChange(std::round(value * static_cast<float>(consent->maxAge)));
      }
    });
    // Applies the slider's starting position, so label, age and button agree before the first
    // move.
    OnSliderValueChange(std::round(slider->value() * static_cast<float>(maxAge)));
  } else {
    // Without a slider the age stays 0, which also keeps the continue button off.
    OnSliderValueChange(0.0f);
  }
}

void ConsentManager::OnSliderValueChange(float value) {
  std::ostringstream label;
  label << value << " Year(s) old";
  if (engine::Text* text = ageCounter.get()) text->setText(label.str());
  // A non-finite value has no defined conversion to int, so it is stored as age 0. With `maxAge`
  // 100, a slider at 0.127 arrives here already rounded to 13.
  _userAge = std::isfinite(value) ? static_cast<int>(std::trunc(value)) : 0;
  if (engine::Button* button = continueButton.get()) button->setInteractable(value > 0.0f);
}

void ConsentManager::OnConsentButtonPressed() {
  // A second tap while the dialog goes away must not answer twice.
  if (engine::Button* button = continueButton.get(); button && !button->interactable()) return;
  if (AdsManager* ads = AdsManager::Instance.get()) ads->OnConsentUser(true, _userAge);
  if (engine::GameObject* dialog = consentDialogue.get()) dialog->setActive(false);
}

void ConsentManager::OnPrivacyPolicyButtonClicked() {
  AdsManager* ads = AdsManager::Instance.get();
  if (auto* links = world().service<engine::LinkOpener>(); links && ads) links->open(ads->privacyPolicyLink);
}

void ConsentManager::OnTermsOfUserButtonClicked() {
  AdsManager* ads = AdsManager::Instance.get();
  if (auto* links = world().service<engine::LinkOpener>(); links && ads) links->open(ads->termOfUseLink);
}
