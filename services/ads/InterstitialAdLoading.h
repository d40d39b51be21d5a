#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Text;
}

// The interstitial countdown singleton, kept for the whole run. Before an interstitial interrupts
// play, the game freezes behind a panel that counts "3", "2", "1", "0" in real time; then the advert
// shows, and when it closes the caller's action runs and play resumes.
//
// The action always runs and the game always resumes: at once when no advert is ready, at the end
// of the countdown when none is ready any more, and when the advert closes, is skipped or fails to
// show. A call during a countdown does not start a second one: its action runs with the first.
class InterstitialAdLoading : public engine::Component {
 public:
  static engine::Ref<InterstitialAdLoading> instance;

  // Scene settings.
  engine::Ref<engine::GameObject> loadingPanel;
  engine::Ref<engine::Text> loading321Text;

  void awake() override;
  void onDisable() override;
  void visitFields(engine::FieldVisitor& v) override;

  void loading_wait_panel(std::function<void()> actionToExecute);

  bool countingDown() const { return running_; }

 private:
  engine::Routine countdown(std::uint64_t run);
  void finish(std::uint64_t run);
  void setLabel(const char* text);

  bool running_ = false;
  std::uint64_t run_ = 0;  // tells the callbacks of an earlier countdown apart
  std::vector<std::function<void()>> actions_;
};
