/*
 * Plays the part of an advert SDK inside the game: answers are queued with a due time, and
 * update() delivers them once real time has reached it. A load has its outcome fixed when it is
 * asked for, and a fill later adds one to a stock kept per format and unit. show() takes from that
 * stock and keeps the advert in showing_ until closeShowing() ends it, so one advert is on screen
 * at a time. Banners use the same load path, but each view then holds its own fill and can be
 * shown and hidden repeatedly.
 */
#include "services/ads/SimulatedAdNetwork.h"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/services/DataFolder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

engine::Ref<SimulatedAdNetwork> SimulatedAdNetwork::instance;

PANQUETTE_REGISTER_COMPONENT(SimulatedAdNetwork);

namespace {

constexpr std::uintmax_t kMaxSettingsBytes = 16 * 1024;
constexpr std::uint64_t kMaxFailuresBeforeFill = 1000000;

const std::pair<const char*, SimulatedAdNetwork::Format> kFormats[] = {
    {"banner", SimulatedAdNetwork::Format::Banner},
    {"interstitial", SimulatedAdNetwork::Format::Interstitial},
    {"rewarded", SimulatedAdNetwork::Format::Rewarded},
    {"appOpen", SimulatedAdNetwork::Format::AppOpen},
    {"mediumRectangle", SimulatedAdNetwork::Format::MediumRectangle},
};

}  // namespace

const char* SimulatedAdNetwork::formatName(Format format) {
  for (const auto& [name, value] : kFormats) {
    if (value == format) return name;
  }
  return "?";
}

SimulatedAdNetwork& SimulatedAdNetwork::on(engine::Component& host) {
  if (SimulatedAdNetwork* live = instance.get()) return *live;
  auto& network = host.gameObject().addComponent<SimulatedAdNetwork>();
  std::string path;
  // The environment variable wins over the data folder, and an empty value counts as not set. If
  // neither gives an existing regular file, the network keeps its defaults and nothing is logged.
  if (const char* given = std::getenv("PANQUETTE_AD_NETWORK"); given && *given) {
    path = given;
  } else if (auto* folder = host.world().service<engine::DataFolder>()) {
    if (auto file = folder->file(kSettingsFile)) path = file->string();
  }
  std::error_code ec;
  if (!path.empty() && std::filesystem::is_regular_file(path, ec)) {
    std::string text;
    // On failure file_size returns the largest possible value, so the size test fails too. The
    // text then stays empty and the file is reported as not used.
    if (std::filesystem::file_size(path, ec) <= kMaxSettingsBytes && !ec) {
      std::ifstream in(path, std::ios::binary);
      text.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::string error = text.empty() ? "empty or too large" : "";
    if (error.empty() && network.applySettings(text, error)) {
      engine::logDebug("simulated advert network: settings from ", path);
    } else {
      engine::logError("simulated advert network: the settings ", path, " are not used: ", error);
    }
  }
  return network;
}

void SimulatedAdNetwork::awake() {
  // The first live network keeps the role; a second one leaves `instance` alone.
  if (!instance.get()) instance = engine::Ref<SimulatedAdNetwork>(this);
  // Only `fill` is set here; latency and failure counts keep the defaults of Script.
  for (const auto& entry : kFormats) scripts_[entry.second].fill = fillWhenUnscripted;
}

void SimulatedAdNetwork::onDestroy() {
  // Only the holder clears the reference, so destroying another network does not unhook the live
  // one.
  if (instance.get() == this) instance.reset();
}

// Works on copies and commits them at the end, so a refused document changes nothing, even if its
// first entries were good. Formats and fields the document leaves out keep their present values.
bool SimulatedAdNetwork::applySettings(const std::string& text, std::string& error) {
  // With exceptions turned off, malformed JSON gives a discarded value, which is not an object and
  // so is refused by the next test.
  const auto document = nlohmann::json::parse(text, nullptr, false);
  if (!document.is_object()) {
    error = "not a JSON object";
    return false;
  }
  std::map<Format, Script> scripts = scripts_;
  std::set<std::string> failing;
  for (const auto& [key, value] : document.items()) {
    if (key == "failingUnits") {
      if (!value.is_array()) {
        error = "\"failingUnits\" is not a list";
        return false;
      }
      for (const auto& unit : value) {
        if (!unit.is_string()) {
          error = "\"failingUnits\" holds something that is not a text";
          return false;
        }
        failing.insert(unit.get<std::string>());
      }
      continue;
    }
    const Format* format = nullptr;
    for (const auto& entry : kFormats) {
      if (key == entry.first) format = &entry.second;
    }
    if (!format || !value.is_object()) {
      error = "unknown entry \"" + key + "\"";
      return false;
    }
    Script& script = scripts[*format];
    for (const auto& [field, setting] : value.items()) {
      // A known field with a wrong type or range matches no branch and ends in the final else,
      // which refuses the whole document. For failuresBeforeFill, 2 is accepted, while -1 and 2.0
      // are not unsigned integers and are refused.
      if (field == "fill" && setting.is_boolean()) {
        script.fill = setting.get<bool>();
      } else if (field == "latencySeconds" && setting.is_number() && setting.get<double>() >= 0.0 &&
                 setting.get<double>() <= 60.0) {
        script.latencySeconds = setting.get<double>();
      } else if (field == "failuresBeforeFill" && setting.is_number_unsigned() &&
                 setting.get<std::uint64_t>() <= kMaxFailuresBeforeFill) {
        // Checked as read, before it is narrowed: a bigger count would wrap round.
        script.failuresBeforeFill = setting.get<int>();
      } else if (field == "displayFails" && setting.is_boolean()) {
        script.displayFails = setting.get<bool>();
      } else {
        error = "\"" + key + "." + field + "\" is not a setting or has a wrong value";
        return false;
      }
    }
  }
  scripts_ = std::move(scripts);
  // Units are added to those already failing; a second document cannot take one out.
  failingUnits.insert(failing.begin(), failing.end());
  return true;
}

// Unscaled time keeps latencies and the reward countdown running while the game's time scale is
// slowed or zero.
double SimulatedAdNetwork::now() const { return world().time().unscaledTime(); }

void SimulatedAdNetwork::later(double seconds, std::function<void()> action) {
  pending_.push_back({now() + seconds, std::move(action)});
}

void SimulatedAdNetwork::update() {
  const double t = now();
  // Actions may queue more; those wait for a later frame.
  std::vector<Pending> due;
  // Due actions leave pending_ before the first one runs, because an action may call later() and
  // grow the vector. Actions due in the same frame run in the order they were queued, not by due
  // time.
  std::erase_if(pending_, [&](Pending& p) {
    if (p.due > t) return false;
    due.push_back(std::move(p));
    return true;
  });
  for (auto& p : due) {
    if (p.action) p.action();
  }
  if (showing_.active && showing_.format == Format::Rewarded) {
    if (auto* overlay = showing_.overlay.get()) {
      // The cast drops the fraction and 1 is added, so 0.5 s after showing, 2.5 s are left and the
      // label says 3 s; with 0.8 s left it says 1 s. The text changes at the moment closeShowing()
      // starts to accept the tap.
      const double left = kRewardCountdownSeconds - (t - showing_.shownAt);
      if (auto* label = overlay->getComponent<engine::Text>()) {
        label->setText(left > 0.0 ? "Simulated advert (rewarded): reward in " +
                                        std::to_string(static_cast<int>(left) + 1) + " s"
                                  : "Simulated advert (rewarded): tap to close and collect");
      }
    }
  }
}

void SimulatedAdNetwork::initialise(const std::string& sdk, std::function<void()> done) {
  engine::logDebug("simulated advert network: ", sdk, " starts");
  later(0.1, std::move(done));
}

void SimulatedAdNetwork::requestConsent(bool tagForUnderAgeOfConsent,
                                        std::function<void(const std::string&, bool)> done) {
  // The tag is recorded at once, but the answer is read when it is delivered, so changes to
  // consentError or consentAllowsAds in the meantime count. Any error text makes the second
  // argument false.
  underAgeTag = tagForUnderAgeOfConsent;
  later(0.1, [this, done = std::move(done)] {
    if (done) done(consentError, consentError.empty() && consentAllowsAds);
  });
}

void SimulatedAdNetwork::load(Format format, const std::string& unit, LoadDone done) {
  loads_.push_back(std::string(formatName(format)) + ":" + unit);
  Script& script = scripts_[format];
  // A failing unit is already unfilled here, so it does not use up failuresBeforeFill. With fill
  // on and a count of 2, the first two loads of other units report NoFill and the third fills.
  bool filled = script.fill && !failingUnits.count(unit);
  if (filled && script.failuresBeforeFill > 0) {
    --script.failuresBeforeFill;
    filled = false;
  }
  later(script.latencySeconds, [this, format, unit, filled, done = std::move(done)] {
    // The stock grows before the callback runs, so a callback that asks ready() or calls show()
    // finds the advert.
    if (filled) ++ready_[{format, unit}];
    if (done) done(filled, filled ? "" : "NoFill");
  });
}

bool SimulatedAdNetwork::ready(Format format, const std::string& unit) const {
  // find() is used because operator[] would add an entry for every unit merely asked about, and
  // cannot be called on a const map.
  auto it = ready_.find({format, unit});
  return it != ready_.end() && it->second > 0;
}

bool SimulatedAdNetwork::show(Format format, const std::string& unit, ShowEvents events) {
  if (!ready(format, unit) || showing_.active) return false;
  // The advert is spent even if it then fails to display, so the unit needs another load before it
  // can be tried again.
  --ready_[{format, unit}];
  if (scripts_[format].displayFails) {
    // The failure is queued with no delay, so it arrives from update() after show() has returned
    // true. showing_ stays inactive, and neither `displayed` nor `hidden` follows.
    later(0.0, [failed = std::move(events.displayFailed)] {
      if (failed) failed("DisplayFailed");
    });
    return true;
  }
  showing_ = Showing{};
  showing_.active = true;
  showing_.format = format;
  showing_.shownAt = now();
  showing_.events = std::move(events);
  // There is no overlay while this component is inactive or disabled. The advert still counts as
  // showing, and closeShowing() has to be called directly to end it.
  if (engine::GameObject* overlay = makeOverlay(format))
    showing_.overlay = engine::Ref<engine::GameObject>(*overlay);
  // This event runs inside show(), before the caller gets its return value.
  if (showing_.events.displayed) showing_.events.displayed();
  return true;
}

bool SimulatedAdNetwork::closeShowing() {
  if (!showing_.active) return false;
  const bool rewarded = showing_.format == Format::Rewarded;
  if (rewarded && now() - showing_.shownAt < kRewardCountdownSeconds) return false;
  // The state is moved out and reset before the events run, so a handler may show the next advert
  // straight away. For a rewarded advert, `rewarded` comes before `hidden`.
  Showing ended = std::move(showing_);
  showing_ = Showing{};
  if (auto* overlay = ended.overlay.get()) overlay->destroy();
  if (rewarded && ended.events.rewarded) ended.events.rewarded();
  if (ended.events.hidden) ended.events.hidden();
  return true;
}

engine::GameObject* SimulatedAdNetwork::makeOverlay(Format format) {
  if (!isActiveAndEnabled()) return nullptr;
  auto& overlay = world().createObject("Simulated Advert", &gameObject());
  overlay.setSize({1080, 1920});
  auto& image = overlay.addComponent<engine::Image>();
  image.setColor({0.08f, 0.08f, 0.12f, 0.94f});
  auto& label = overlay.addComponent<engine::Text>();
  label.setText(std::string("Simulated advert (") + formatName(format) + "): tap to close");
  label.setFontSize(48);
  label.setBold(true);
  label.setColor({1, 1, 1, 1});
  engine::Ref<SimulatedAdNetwork> self(this);
  overlay.addComponent<engine::Button>().onClick().addListener([self] {
    if (SimulatedAdNetwork* network = self.get()) network->closeShowing();
  });
  return &overlay;
}

int SimulatedAdNetwork::createBanner(Format format, const std::string& unit, int position, LoadDone loaded) {
  const int id = nextBanner_++;
  // The view is stored before the load is asked for, since the load's answer finds it by id. It
  // starts out visible, so a banner appears on its fill without a showBanner() call.
  banners_[id] = BannerView{format, unit, position, false, true, {}};
  load(format, unit, [this, id, loaded = std::move(loaded)](bool filled, const std::string& error) {
    auto it = banners_.find(id);
    if (it == banners_.end()) return;  // destroyed meanwhile: nothing is reported
    // load() has just added this fill to the stock; the view takes it for itself, so show() cannot
    // spend it.
    if (filled) --ready_[{it->second.format, it->second.unit}];
    it->second.loaded = filled;
    updateStrip(it->second);
    if (loaded) loaded(filled, error);
  });
  return id;
}

void SimulatedAdNetwork::showBanner(int banner) {
  if (auto it = banners_.find(banner); it != banners_.end()) {
    // Before the load has filled, this only records the wish, and the strip appears with the fill.
    it->second.visible = true;
    updateStrip(it->second);
  }
}

void SimulatedAdNetwork::hideBanner(int banner) {
  if (auto it = banners_.find(banner); it != banners_.end()) {
    it->second.visible = false;
    updateStrip(it->second);
  }
}

void SimulatedAdNetwork::destroyBanner(int banner) {
  auto it = banners_.find(banner);
  if (it == banners_.end()) return;
  if (auto* strip = it->second.strip.get()) strip->destroy();
  banners_.erase(it);
}

bool SimulatedAdNetwork::bannerVisible(int banner) const {
  auto it = banners_.find(banner);
  // Answers from the view's flags, not from the strip, so it can be true while no strip object
  // exists.
  return it != banners_.end() && it->second.loaded && it->second.visible;
}

bool SimulatedAdNetwork::bannerExists(int banner) const { return banners_.count(banner) > 0; }

// Brings the strip in line with the view's flags. The object is made the first time it is needed
// and afterwards only switched on and off, so its position is fixed at creation.
void SimulatedAdNetwork::updateStrip(BannerView& view) {
  const bool shown = view.loaded && view.visible;
  engine::GameObject* strip = view.strip.get();
  if (!strip && shown && isActiveAndEnabled()) {
    strip = &world().createObject("Simulated Banner", &gameObject());
    const bool rectangle = view.format == Format::MediumRectangle;
    strip->setSize(rectangle ? engine::Vec2{600, 500} : engine::Vec2{1080, 160});
    // Positions up to 2 go to the top, 6 and above to the bottom, and 3 to 5 to the middle. The
    // offsets put the strip flush with the edge of a 1920-high screen: 880 plus half of 160 is
    // 960, and for the rectangle 710 plus half of 500 is 960 too.
    const float y = view.position <= 2 ? 880.0f : view.position >= 6 ? -880.0f : 0.0f;
    strip->setLocalPosition({0.0f, rectangle && y != 0.0f ? (y > 0 ? 710.0f : -710.0f) : y});
    auto& image = strip->addComponent<engine::Image>();
    image.setColor({0.15f, 0.15f, 0.2f, 0.9f});
    auto& label = strip->addComponent<engine::Text>();
    label.setText(rectangle ? "Simulated advert (medium rectangle)" : "Simulated banner advert");
    label.setFontSize(40);
    label.setColor({1, 1, 1, 1});
    view.strip = engine::Ref<engine::GameObject>(*strip);
  }
  if (strip) strip->setActive(shown);
}
