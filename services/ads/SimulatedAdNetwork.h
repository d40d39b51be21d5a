#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class World;
}

// The advert network of this platform: there is no advert SDK here, so both network adapters talk
// to this small in-process service through the calls an SDK offers (start, load by unit id, ready,
// show with events, banner views). What it does is scripted per format: whether loads fill, their
// latency, failures before a fill, failing unit ids, a show that fails to display. Scripts come from
// tests, from a JSON settings file ($PANQUETTE_AD_NETWORK, else "ad_network.json" in the data
// folder), or from `fillWhenUnscripted`. Events are delivered on the main thread after the latency,
// in real time (an SDK runs beside the game's clock).
//
// A shown advert is an overlay labelled as a simulated advert: a tap closes it, a rewarded one only
// after a short countdown (earlier taps are ignored), and closing a rewarded advert after its
// countdown earns the reward. Banners and medium rectangles are labelled strips.
class SimulatedAdNetwork : public engine::Component {
 public:
  enum class Format { Banner, Interstitial, Rewarded, AppOpen, MediumRectangle };
  struct Script {
    bool fill = false;
    double latencySeconds = 0.5;
    int failuresBeforeFill = 0;  // loads that fail first, counted down
    bool displayFails = false;   // a show reports a display failure instead
  };
  // A shown advert's events, each run at most once, on the main thread.
  struct ShowEvents {
    std::function<void()> displayed;
    std::function<void(const std::string& error)> displayFailed;
    std::function<void()> rewarded;
    std::function<void()> hidden;
  };
  using LoadDone = std::function<void(bool filled, const std::string& error)>;

  static constexpr const char* kSettingsFile = "ad_network.json";
  static constexpr double kRewardCountdownSeconds = 3.0;
  // Whether formats the settings do not script fill (the desktop window turns it on).
  static inline bool fillWhenUnscripted = false;

  static engine::Ref<SimulatedAdNetwork> instance;
  // The live network, else a new one on `host`'s object (reading its settings).
  static SimulatedAdNetwork& on(engine::Component& host);

  void awake() override;
  void onDestroy() override;
  void update() override;

  Script& script(Format format) { return scripts_[format]; }
  // Every unit id whose loads fail.
  std::set<std::string> failingUnits;
  // Reads a settings document; false (with `error`) for one that is not what it should be.
  bool applySettings(const std::string& text, std::string& error);

  // The consent service of network A: its answer, and the under-age tag it was last asked with.
  std::string consentError;
  bool consentAllowsAds = true;
  bool underAgeTag = false;
  void requestConsent(bool tagForUnderAgeOfConsent,
                      std::function<void(const std::string& error, bool canRequestAds)> done);

  // SDK calls.
  void initialise(const std::string& sdk, std::function<void()> done);
  void load(Format format, const std::string& unit, LoadDone done);
  bool ready(Format format, const std::string& unit) const;
  // Shows a ready advert of the unit; false when none is ready.
  bool show(Format format, const std::string& unit, ShowEvents events);
  // Banner views: created hidden-or-shown, loaded after the latency (`loaded` reports the outcome).
  int createBanner(Format format, const std::string& unit, int position, LoadDone loaded);
  void showBanner(int banner);
  void hideBanner(int banner);
  void destroyBanner(int banner);
  bool bannerVisible(int banner) const;
  bool bannerExists(int banner) const;

  // The advert on screen.
  bool showing() const { return showing_.active; }
  Format showingFormat() const { return showing_.format; }
  // The player closes it (a tap on the overlay); false while a rewarded countdown runs.
  bool closeShowing();
  // Every load asked for, as "format:unit", in order.
  const std::vector<std::string>& loads() const { return loads_; }

  static const char* formatName(Format format);

 private:
  struct Pending {
    double due;
    std::function<void()> action;
  };
  struct Showing {
    bool active = false;
    Format format = Format::Interstitial;
    double shownAt = 0.0;
    ShowEvents events;
    engine::Ref<engine::GameObject> overlay;
  };
  struct BannerView {
    Format format;
    std::string unit;
    int position;
    bool loaded = false;
    bool visible = true;
    engine::Ref<engine::GameObject> strip;
  };

  double now() const;
  void later(double seconds, std::function<void()> action);
  engine::GameObject* makeOverlay(Format format);
  void updateStrip(BannerView& view);

  std::map<Format, Script> scripts_;
  std::map<std::pair<Format, std::string>, int> ready_;
  std::vector<Pending> pending_;
  std::vector<std::string> loads_;
  Showing showing_;
  std::map<int, BannerView> banners_;
  int nextBanner_ = 1;
};
