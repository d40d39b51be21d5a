// The remote configuration document, as the service (or a stored copy of it) could hand it over.
#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "services/remoteconfig/RemoteConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::quietLog();
  const std::string text(fuzz::text(data, size));
  std::string error;
  const auto config = RemoteConfig::parse(text, error);
  fuzz::check(config.has_value() == error.empty(), "a refusal says why, an acceptance says nothing");
  if (!config) return 0;
  const auto keys = config->keys();
  fuzz::check(keys.size() <= RemoteConfig::kMaxKeys, "keys are capped");
  // Whole numbers read back as the document wrote them.
  const auto document = nlohmann::json::parse(text);
  for (const auto& key : keys) {
    const auto& value = document.at(key);
    if (value.is_number_integer()) {
      fuzz::check(value.is_number_unsigned()
                      ? value.get<std::uint64_t>() == static_cast<std::uint64_t>(*config->longValue(key))
                      : value.get<std::int64_t>() == *config->longValue(key),
                  "a number keeps its value");
    }
  }
  // What the game stores reads back as the same configuration.
  std::string again;
  const auto stored = RemoteConfig::parse(config->toText(), again);
  fuzz::check(stored && *stored == *config, "the stored copy reads back the same");
  fuzz::check(RemoteConfig::changedKeys(*config, *stored).empty(), "nothing changed between equal copies");
  return 0;
}
