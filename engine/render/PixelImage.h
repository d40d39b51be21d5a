#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace engine {

// An RGBA picture with 8 bits a channel, rows top to bottom: a screenshot, or a PNG read back.
struct PixelImage {
  struct Rgba {
    std::uint8_t r, g, b, a;
    bool operator==(const Rgba&) const = default;
  };

  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes

  Rgba at(int x, int y) const {
    const auto i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
  }

  // Writes a PNG; false (logged) when the file cannot be written.
  bool savePng(const std::filesystem::path& file) const;
  // Reads a PNG (or any format SDL_image knows); nullopt (logged) when it cannot.
  static std::optional<PixelImage> load(const std::filesystem::path& file);
};

}  // namespace engine
