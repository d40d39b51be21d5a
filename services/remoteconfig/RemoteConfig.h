#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// One remote configuration: flat keys with whole-number, truth or short text values, as the
// service publishes them. An empty configuration stands for "nothing was ever received".
class RemoteConfig {
 public:
  static constexpr std::size_t kMaxKeys = 64;
  static constexpr std::size_t kMaxKeyLength = 64;
  static constexpr std::size_t kMaxTextLength = 256;

  // Reads a published document strictly: a JSON object of at most kMaxKeys keys (printable ASCII,
  // at most kMaxKeyLength) whose values are whole numbers, true/false or texts up to kMaxTextLength.
  // Anything else refuses the whole document, with the reason in `error`.
  static std::optional<RemoteConfig> parse(const std::string& text, std::string& error);

  bool empty() const { return values_.empty(); }
  bool contains(const std::string& key) const { return values_.count(key) > 0; }
  std::vector<std::string> keys() const;
  // The value as a whole number: numbers as they are, texts holding one, true 1 and false 0;
  // nullopt for an absent key or a text that is no number.
  std::optional<std::int64_t> longValue(const std::string& key) const;
  // The value as a truth value: true, a number other than 0, or one of the texts "true", "1",
  // "yes", "on" (any case); everything else, an absent key included, is false.
  bool boolValue(const std::string& key) const;

  // The document this configuration reads back from (keys sorted).
  std::string toText() const;
  // The keys whose values differ between the two, added and removed ones included, sorted.
  static std::vector<std::string> changedKeys(const RemoteConfig& before, const RemoteConfig& after);

  bool operator==(const RemoteConfig&) const = default;

 private:
  struct Value {
    enum class Kind { Number, Truth, Text } kind = Kind::Number;
    std::int64_t number = 0;
    std::string text;
    bool operator==(const Value&) const = default;
  };
  std::map<std::string, Value> values_;
};
