#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

// What the build's baked files (the level table, the scenes) are made of: fixed-size numbers in the
// machine's order, texts with their size, and a sum over what must not be damaged.

// FNV-1a over eight bytes at a time (then the rest one by one): a damaged byte changes it, and it
// costs a program's start next to nothing. Not a defence against a forger.
inline std::uint64_t checksum(std::string_view bytes) {
  constexpr std::uint64_t kPrime = 1099511628211ull;
  std::uint64_t hash = 14695981039346656037ull;
  std::size_t i = 0;
  for (; i + sizeof(std::uint64_t) <= bytes.size(); i += sizeof(std::uint64_t)) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes.data() + i, sizeof(word));
    hash = (hash ^ word) * kPrime;
  }
  for (; i < bytes.size(); ++i) hash = (hash ^ static_cast<unsigned char>(bytes[i])) * kPrime;
  return hash;
}

class ByteWriter {
 public:
  template <typename T>
  void number(T value) {
    std::array<char, sizeof(T)> bytes;
    std::memcpy(bytes.data(), &value, sizeof(T));
    out_.append(bytes.data(), bytes.size());
  }
  void text(std::string_view s) {
    number(static_cast<std::uint32_t>(s.size()));
    out_.append(s);
  }
  std::string& out() { return out_; }

 protected:
  std::string out_;
};

// Reads what ByteWriter wrote; every read is checked against the bytes left, and a count is checked
// before anything is reserved for it.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

  template <typename T>
  bool number(T& value) {
    if (bytes_.size() < sizeof(T)) return false;
    std::memcpy(&value, bytes_.data(), sizeof(T));
    bytes_.remove_prefix(sizeof(T));
    return true;
  }
  bool bytes(std::uint64_t size, std::string_view& out) {
    if (bytes_.size() < size) return false;
    out = bytes_.substr(0, size);
    bytes_.remove_prefix(size);
    return true;
  }
  bool text(std::string_view& out) {
    std::uint32_t size = 0;
    return number(size) && bytes(size, out);
  }
  bool text(std::string& out) {
    std::string_view view;
    if (!text(view)) return false;
    out.assign(view);
    return true;
  }
  // A baked file's opening: its magic bytes and format version. False, with `why`, when the file
  // is not of that kind (`notOfKind` says so in words) or of another version.
  bool header(std::string_view magic, std::uint32_t version, const char* notOfKind, std::string& why) {
    std::string_view found;
    if (!bytes(magic.size(), found) || found != magic) {
      why = notOfKind;
      return false;
    }
    std::uint32_t foundVersion = 0;
    if (!number(foundVersion) || foundVersion != version) {
      why = "it is of another version (" + std::to_string(foundVersion) + ", this program reads " +
            std::to_string(version) + ")";
      return false;
    }
    return true;
  }
  // A count of items of at least `least` bytes each.
  bool count(std::uint32_t& n, std::size_t least) { return number(n) && n <= bytes_.size() / least; }
  bool done() const { return bytes_.empty(); }

 protected:
  std::string_view bytes_;
};

// Writes a baked file beside its place and renames it over it, so a program never reads half a
// file; false, with `error`, when it cannot.
inline bool writeBakedFile(const std::filesystem::path& out, std::string_view bytes, std::string& error) {
  const std::filesystem::path partial = out.string() + ".partial";
  {
    std::ofstream file(partial, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file.flush()) {
      error = "cannot write " + partial.string();
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(partial, out, ec);
  if (ec) {
    error = "cannot write " + out.string() + ": " + ec.message();
    return false;
  }
  return true;
}

}  // namespace engine
