/*
 * Reads and writes the window's size as a small JSON object. Loading passes the file's text
 * through parse, which accepts a size only when both sides are whole numbers within range, so a
 * caller gets a full valid size or none. Saving goes through a second file in the same folder that
 * then takes the real name.
 */
#include "app/WindowSettings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <system_error>

#include "engine/base/Log.h"

namespace app {
namespace {

namespace fs = std::filesystem;

std::optional<int> side(const nlohmann::json& settings, const char* name, int low) {
  const auto it = settings.find(name);
  if (it == settings.end() || !it->is_number_integer()) return std::nullopt;
  // Read as long long so the range check sees the real number: 4294967446 cast straight to int
  // would typically wrap to 150 and pass as a width.
  const auto value = it->get<long long>();
  if (value < low || value > WindowSettings::kMaxSide) return std::nullopt;
  return static_cast<int>(value);
}

}  // namespace

std::optional<WindowSettings::Size> WindowSettings::load(const fs::path& folder) {
  const fs::path file = folder / kFileName;
  std::error_code ec;
  if (!fs::exists(file, ec)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  const auto size = parse(text.str());
  if (!in || !size) {
    engine::logWarning("Window settings ", file.string(), " are damaged (", kMinWidth, " to ", kMaxSide,
                       " wide and ", kMinHeight, " to ", kMaxSide,
                       " high expected); the window opens at its default size");
    return std::nullopt;
  }
  return size;
}

std::optional<WindowSettings::Size> WindowSettings::parse(const std::string& text) {
  // With exceptions off, bad JSON gives a discarded value, which is not an object and so fails the
  // next test.
  const auto settings = nlohmann::json::parse(text, nullptr, false);
  if (!settings.is_object()) return std::nullopt;
  const auto width = side(settings, "width", kMinWidth);
  const auto height = side(settings, "height", kMinHeight);
  if (!width || !height) return std::nullopt;
  return Size{*width, *height};
}

bool WindowSettings::save(const fs::path& folder, Size size) {
  const fs::path file = folder / kFileName;
  const fs::path fresh = folder / (std::string(kFileName) + ".new");
  {
    std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
    out << nlohmann::json{{"width", size.width}, {"height", size.height}}.dump() << '\n';
    // Buffered output may fail only when it reaches the file, so the flush comes before the stream
    // is checked.
    out.flush();
    if (!out) {
      engine::logWarning("Cannot write ", fresh.string(), "; the window's size will not be remembered");
      std::error_code ec;
      fs::remove(fresh, ec);
      return false;
    }
  }
  // The block above has closed the stream, so the new file is written out before it takes the old
  // one's name.
  std::error_code ec;
  fs::rename(fresh, file, ec);
  if (ec) {
    engine::logWarning("Cannot replace ", file.string(), " (", ec.message(),
                       "); the window's size will not be remembered");
    fs::remove(fresh, ec);
    return false;
  }
  return true;
}

}  // namespace app
