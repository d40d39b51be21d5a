// window.json, the window's size between runs, as a hand edit or a damaged disk could leave it.
#include <string>

#include "FuzzSupport.h"
#include "app/WindowSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::quietLog();
  using app::WindowSettings;
  const auto read = WindowSettings::parse(std::string(fuzz::text(data, size)));
  if (!read) return 0;
  // A window never opens smaller than its own minimum nor bigger than any screen.
  fuzz::check(read->width >= WindowSettings::kMinWidth && read->width <= WindowSettings::kMaxSide,
              "the width is a window's width");
  fuzz::check(read->height >= WindowSettings::kMinHeight && read->height <= WindowSettings::kMaxSide,
              "the height is a window's height");
  return 0;
}
