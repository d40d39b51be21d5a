#include "engine/services/JsonQuickParse.h"

#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace engine {
namespace {

using nlohmann::json;

// Whether the bytes are well-formed UTF-8 with no surrogate or code point past U+10FFFF, as the
// JSON library demands of every string.
bool wellFormedUtf8(const char* s, std::size_t n) {
  const auto* p = reinterpret_cast<const unsigned char*>(s);
  std::size_t i = 0;
  while (i < n) {
    const unsigned char c = p[i];
    if (c < 0x80) {
      ++i;
      continue;
    }
    std::size_t length;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
      length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
      length = 3;
      if (c == 0xE0) low = 0xA0;
      if (c == 0xED) high = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      length = 4;
      if (c == 0xF0) low = 0x90;
      if (c == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    if (n - i < length || p[i + 1] < low || p[i + 1] > high) return false;
    for (std::size_t k = 2; k < length; ++k) {
      if (p[i + k] < 0x80 || p[i + k] > 0xBF) return false;
    }
    i += length;
  }
  return true;
}

// Builds the value as the JSON library's own reader would: numbers kept as the library keeps them
// (non-negative integers unsigned, negative ones signed, an integer too long for either a double),
// a repeated key's last value kept. Returning false stops the read, which then goes to the library.
class TreeBuilder {
 public:
  explicit TreeBuilder(int maxDepth) : maxDepth_(maxDepth < 0 ? 0 : static_cast<std::size_t>(maxDepth)) {}

  json root;

  bool Null() { return place(nullptr); }
  bool Bool(bool b) { return place(b); }
  // Numbers arrive as their text only (the reader is told so), so these are never called.
  bool Int(int) { return false; }
  bool Uint(unsigned) { return false; }
  bool Int64(std::int64_t) { return false; }
  bool Uint64(std::uint64_t) { return false; }
  bool Double(double) { return false; }
  bool RawNumber(const char* s, rapidjson::SizeType n, bool) {
    const char* end = s + n;
    bool integral = true;
    for (const char* c = s; c != end; ++c) {
      if (*c == '.' || *c == 'e' || *c == 'E') integral = false;
    }
    if (integral) {
      if (*s == '-') {
        std::int64_t value = 0;
        const auto [at, ec] = std::from_chars(s, end, value);
        if (ec == std::errc() && at == end) return place(value);
      } else {
        std::uint64_t value = 0;
        const auto [at, ec] = std::from_chars(s, end, value);
        if (ec == std::errc() && at == end) return place(value);
      }
    }
    double value = 0;
    const auto [at, ec] = std::from_chars(s, end, value);
    // Out of range (either way) and non-finite values are the library's to judge.
    if (ec != std::errc() || at != end || !std::isfinite(value)) return false;
    return place(value);
  }
  bool String(const char* s, rapidjson::SizeType n, bool) {
    if (!wellFormedUtf8(s, n)) return false;
    json* slot = next();
    if (!slot) return false;
    *slot = std::string(s, n);
    return true;
  }
  bool StartObject() { return open(json::value_t::object); }
  bool Key(const char* s, rapidjson::SizeType n, bool) {
    if (!wellFormedUtf8(s, n)) return false;
    key_.assign(s, n);
    return true;
  }
  bool EndObject(rapidjson::SizeType) { return close(); }
  bool StartArray() { return open(json::value_t::array); }
  bool EndArray(rapidjson::SizeType) { return close(); }

 private:
  // Where the next value goes.
  json* next() {
    if (stack_.empty()) {
      if (rootSet_) return nullptr;
      rootSet_ = true;
      return &root;
    }
    json& top = *stack_.back();
    if (top.is_array()) {
      auto& elements = top.get_ref<json::array_t&>();
      elements.emplace_back();
      return &elements.back();
    }
    // The key is moved in: the reader sets it afresh before the next member.
    json& slot = top.get_ref<json::object_t&>()[std::move(key_)];
    slot = json();
    return &slot;
  }
  template <class T>
  bool place(T&& value) {
    json* slot = next();
    if (!slot) return false;
    *slot = std::forward<T>(value);
    return true;
  }
  bool open(json::value_t type) {
    // As JsonText::tooDeep counts: a container opened inside maxDepth others is too deep.
    if (stack_.size() >= maxDepth_) return false;
    json* slot = next();
    if (!slot) return false;
    *slot = json(type);
    stack_.push_back(slot);
    return true;
  }
  bool close() {
    if (stack_.empty()) return false;
    stack_.pop_back();
    return true;
  }

  std::size_t maxDepth_;
  std::vector<json*> stack_;
  std::string key_;
  bool rootSet_ = false;
};

}  // namespace

JsonText::Parsed JsonQuickParse::parse(std::string_view text, int maxDepth) {
  // Strict JSON only: no comments, trailing commas, NaN or Infinity. The reader refuses control
  // characters in strings; their encoding is checked once, by the builder, on the decoded text.
  constexpr unsigned kFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag;
  // An empty text may have no buffer at all, and the reader would step from a null pointer.
  if (text.empty()) return JsonText::parse(text, maxDepth);
  TreeBuilder builder(maxDepth);
  rapidjson::MemoryStream stream(text.data(), text.size());
  rapidjson::Reader reader;
  // The stream reads a NUL byte as its end, so a text with one inside must also be read to its end.
  if (reader.Parse<kFlags>(stream, builder) && stream.Tell() == text.size()) {
    JsonText::Parsed parsed;
    parsed.value = std::move(builder.root);
    return parsed;
  }
  return JsonText::parse(text, maxDepth);
}

}  // namespace engine
