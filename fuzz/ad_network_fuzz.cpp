// The simulated advert network's settings file, as a tester (or a damaged disk) could leave it.
#include "FuzzSupport.h"
#include "services/ads/SimulatedAdNetwork.h"

namespace {

using Format = SimulatedAdNetwork::Format;
constexpr Format kFormats[] = {Format::Banner, Format::Interstitial, Format::Rewarded, Format::AppOpen,
                               Format::MediumRectangle};

bool sameScript(const SimulatedAdNetwork::Script& a, const SimulatedAdNetwork::Script& b) {
  return a.fill == b.fill && a.latencySeconds == b.latencySeconds &&
         a.failuresBeforeFill == b.failuresBeforeFill && a.displayFails == b.displayFails;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::quietLog();
  SimulatedAdNetwork network;
  // Known state goes in before the input, so a refused file that had already changed part of it is
  // caught below.
  network.script(Format::Rewarded).fill = true;
  network.failingUnits.insert("kept");
  // A copy, since a reference would follow the changes made by applySettings and compare the
  // script with itself.
  const SimulatedAdNetwork::Script before = network.script(Format::Rewarded);
  std::string error;
  const bool applied = network.applySettings(std::string(fuzz::text(data, size)), error);
  fuzz::check(applied == error.empty(), "a refusal says why, an acceptance says nothing");
  fuzz::check(network.failingUnits.count("kept") == 1, "failing units are only ever added");
  if (!applied) {
    fuzz::check(sameScript(network.script(Format::Rewarded), before), "a refused file changes nothing");
    // With "kept" already known to be present, a size of 1 leaves no room for a unit added before
    // the refusal.
    fuzz::check(network.failingUnits.size() == 1, "a refused file adds no failing unit");
    return 0;
  }
  // Accepted settings are checked for each listed format, not just the one prepared above.
  for (const Format format : kFormats) {
    const auto& script = network.script(format);
    // A NaN latency fails here too, because both comparisons with it are false.
    fuzz::check(script.latencySeconds >= 0.0 && script.latencySeconds <= 60.0, "latency is within a minute");
    fuzz::check(script.failuresBeforeFill >= 0, "failures before a fill are counted down from zero or more");
  }
  return 0;
}
