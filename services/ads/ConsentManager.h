#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Scrollbar;
class Text;
}  // namespace engine

// The consent dialog: the player sets his age on a slider and confirms; the continue button stays
// off until an age above 0 is set. The slider is a scrollbar whose 0..1 runs over 0..`maxAge` years.
class ConsentManager : public engine::Component {
 public:
  // Scene settings.
  engine::Ref<engine::Text> ageCounter;
  engine::Ref<engine::Button> continueButton;
  engine::Ref<engine::GameObject> consentDialogue;  // hidden once the player confirms
  engine::Ref<engine::Scrollbar> ageSlider;
  int maxAge = 100;

  int _userAge = 0;

  void awake() override;
  void visitFields(engine::FieldVisitor& v) override;

  void OnSliderValueChange(float value);
  void OnConsentButtonPressed();
  void OnPrivacyPolicyButtonClicked();
  void OnTermsOfUserButtonClicked();
};
