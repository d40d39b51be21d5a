/*
 * Admits a PNG by its framing alone, without decoding any pixels. read() bounds the file's size
 * before allocating a buffer for it, then hands the bytes to check(), which tests signature,
 * header, dimensions and ending in that order. The first failed test sets the error text and ends
 * the work.
 */
#include "engine/ui/PictureFile.h"

#include <fstream>
#include <system_error>

namespace engine {
namespace {

std::uint32_t bigEndian(std::string_view bytes, std::size_t at) {
  std::uint32_t v = 0;
  // The cast keeps bytes from 0x80 up from being sign-extended and overwriting the higher bits.
  for (std::size_t k = 0; k < 4; ++k) v = (v << 8) | static_cast<unsigned char>(bytes[at + k]);
  return v;
}

}  // namespace

std::optional<PictureFile::Size> PictureFile::check(std::string_view bytes, std::string& error) {
  // Lengths are given explicitly because kEnd starts with zero bytes, where a plain C string would
  // end.
  static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
  // A whole file ends with its IEND chunk: an empty chunk and its fixed checksum.
  static constexpr std::string_view kEnd("\0\0\0\0IEND\xae\x42\x60\x82", 12);
  // Signature, the 25 bytes of the header chunk, the end chunk.
  if (bytes.size() < kSignature.size() + 25 + kEnd.size() || bytes.substr(0, 8) != kSignature) {
    error = "not a PNG picture";
    return std::nullopt;
  }
  if (bigEndian(bytes, 8) != 13 || bytes.substr(12, 4) != "IHDR") {
    error = "the PNG picture has no header chunk";
    return std::nullopt;
  }
  const std::uint32_t w = bigEndian(bytes, 16);
  const std::uint32_t h = bigEndian(bytes, 20);
  // Both caps matter: 4096 x 4096 passes the side limit but has 16,777,216 pixels and is refused,
  // while 2000 x 2000 is exactly at the pixel limit and passes.
  if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide || static_cast<std::uint64_t>(w) * h > kMaxPixels) {
    error = "the picture is " + std::to_string(w) + " x " + std::to_string(h) + ", beyond what is shown";
    return std::nullopt;
  }
  if (bytes.substr(bytes.size() - kEnd.size()) != kEnd) {
    error = "the PNG picture is cut short";
    return std::nullopt;
  }
  return Size{w, h};
}

std::optional<std::string> PictureFile::read(const std::filesystem::path& file, std::string& error) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    error = "no such picture file";
    return std::nullopt;
  }
  const auto size = std::filesystem::file_size(file, ec);
  if (ec || size > kMaxBytes) {
    error = ec ? "the picture file cannot be read" : "the picture file is too large";
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(size));
  // Catches a file that shrank after its size was taken.
  if (!in || in.gcount() != static_cast<std::streamsize>(size)) {
    error = "the picture file cannot be read";
    return std::nullopt;
  }
  if (!check(bytes, error)) return std::nullopt;
  return bytes;
}

}  // namespace engine
