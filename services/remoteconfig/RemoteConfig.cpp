/*
 * Turns a published JSON document into a map of typed values and back into text. Parsing is all or
 * nothing: each key and value is checked before it is stored, and the first one refused drops the
 * whole configuration. The stored kind decides how longValue and boolValue read an entry and how
 * toText writes it, and it counts when changedKeys compares two configurations.
 */
#include "services/remoteconfig/RemoteConfig.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

namespace {

// The lambda takes an unsigned char so that bytes of 0x80 and above compare as large values and
// fail, whatever the sign of plain char. A space is accepted; a control character is not.
bool printableKey(const std::string& key) {
  return !key.empty() && key.size() <= RemoteConfig::kMaxKeyLength &&
         std::all_of(key.begin(), key.end(), [](unsigned char c) { return c >= 0x20 && c < 0x7f; });
}

// The whole text must be the number: "12" gives 12, while "12a" stops before the end and gives
// nullopt. from_chars also refuses leading blanks and a plus sign, and it reports an out-of-range
// number through ec instead of wrapping.
std::optional<std::int64_t> wholeNumber(const std::string& text) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

// A number past the signed range would otherwise wrap round to a negative one.
bool fitsWholeNumber(const nlohmann::json& value) {
  // The parser keeps a non-negative integer as unsigned, so only that form can exceed the limit:
  // 9223372036854775807 passes and 9223372036854775808 does not.
  return !value.is_number_unsigned() ||
         value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
}

}  // namespace

std::optional<RemoteConfig> RemoteConfig::parse(const std::string& text, std::string& error) {
  // With exceptions switched off, broken JSON comes back as a discarded value, which must be
  // tested before anything else is asked of the document.
  nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
  if (document.is_discarded()) {
    error = "the document is not JSON";
    return std::nullopt;
  }
  if (!document.is_object()) {
    error = "the document is not a JSON object";
    return std::nullopt;
  }
  if (document.size() > kMaxKeys) {
    error = "the document has more than " + std::to_string(kMaxKeys) + " keys";
    return std::nullopt;
  }
  RemoteConfig config;
  for (const auto& [key, value] : document.items()) {
    if (!printableKey(key)) {
      error = "a key is empty, too long or not printable";
      return std::nullopt;
    }
    // A new Value is already of kind Number, which is why the whole-number branch sets no kind.
    Value stored;
    if (value.is_boolean()) {
      stored.kind = Value::Kind::Truth;
      stored.number = value.get<bool>() ? 1 : 0;
    } else if (value.is_number_integer() && fitsWholeNumber(value)) {
      stored.number = value.get<std::int64_t>();
    } else if (value.is_string() && value.get_ref<const std::string&>().size() <= kMaxTextLength) {
      stored.kind = Value::Kind::Text;
      stored.text = value.get<std::string>();
    } else {
      // Fractions land here, even 1.0, and so do null, arrays and nested objects. The key can be
      // quoted because printableKey has already limited its length and characters.
      error = "the value of \"" + key + "\" is not a whole number, a truth value or a short text";
      return std::nullopt;
    }
    config.values_[key] = std::move(stored);
  }
  return config;
}

std::vector<std::string> RemoteConfig::keys() const {
  std::vector<std::string> keys;
  for (const auto& entry : values_) keys.push_back(entry.first);
  return keys;
}

std::optional<std::int64_t> RemoteConfig::longValue(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  if (it->second.kind == Value::Kind::Text) return wholeNumber(it->second.text);
  return it->second.number;
}

bool RemoteConfig::boolValue(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return false;
  if (it->second.kind != Value::Kind::Text) return it->second.number != 0;
  // Only the whole text counts, so " true" with a leading blank is false. The text "2" is false as
  // well, although the number 2 is true.
  std::string lower = it->second.text;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower == "true" || lower == "1" || lower == "yes" || lower == "on";
}

// Truth values go out as true or false, not as 1 or 0, so that parsing the text again gives the
// same kind and the two configurations compare equal.
std::string RemoteConfig::toText() const {
  nlohmann::json document = nlohmann::json::object();
  for (const auto& [key, value] : values_) {
    switch (value.kind) {
      case Value::Kind::Number:
        document[key] = value.number;
        break;
      case Value::Kind::Truth:
        document[key] = value.number != 0;
        break;
      case Value::Kind::Text:
        document[key] = value.text;
        break;
    }
  }
  // The replace handler makes dump substitute invalid UTF-8 instead of throwing.
  return document.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

// The first pass finds removed and altered keys, the second only added ones. From {a:1, b:2} to
// {b:3, c:4} it collects a and b, then c. A value that goes from 1 to true counts as changed,
// because the kinds differ.
std::vector<std::string> RemoteConfig::changedKeys(const RemoteConfig& before, const RemoteConfig& after) {
  std::set<std::string> changed;
  for (const auto& [key, value] : before.values_) {
    auto it = after.values_.find(key);
    if (it == after.values_.end() || !(it->second == value)) changed.insert(key);
  }
  for (const auto& entry : after.values_) {
    if (!before.values_.count(entry.first)) changed.insert(entry.first);
  }
  return {changed.begin(), changed.end()};
}
