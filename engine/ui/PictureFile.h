#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A PNG picture that comes from outside the assets at run time (a download kept in the data
// folder). Its bytes are treated as hostile: before anything decodes them they must be a whole PNG
// (signature, header chunk first, end chunk last) whose size is within the caps, so a damaged or
// crafted file cannot make the decoder allocate beyond them.
class PictureFile {
 public:
  static constexpr std::uint32_t kMaxSide = 4096;
  static constexpr std::uint64_t kMaxPixels = 4'000'000;
  static constexpr std::uintmax_t kMaxBytes = 8u * 1024u * 1024u;

  struct Size {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
  };

  // The picture's size when `bytes` pass the checks above; nullopt, with the reason in `error`.
  static std::optional<Size> check(std::string_view bytes, std::string& error);
  // The bytes of a regular file of at most kMaxBytes that passes check(); nullopt, with the
  // reason in `error`, for anything else (missing, a folder, too large, unreadable, refused).
  static std::optional<std::string> read(const std::filesystem::path& file, std::string& error);
};

}  // namespace engine
