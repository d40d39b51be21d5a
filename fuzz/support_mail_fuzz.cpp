// The support-mail settings file, as a player or a packager could write it.
#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "services/mail/SupportMailSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::quietLog();
  const std::string text(fuzz::text(data, size));
  SupportMailSettings settings;
  std::string error;
  const bool read = SupportMailSettings::parse(text, settings, error);
  fuzz::check(read == error.empty(), "a refusal says why, an acceptance says nothing");
  // No message ever quotes the file: the password least of all.
  const auto document = nlohmann::json::parse(text, nullptr, false);
  std::string secret;
  if (document.is_object() && document.contains("password") && document["password"].is_string())
    secret = document["password"].get<std::string>();
  const auto quotes = [&](const std::string& message) {
    return secret.size() >= 4 && message.find(secret) != std::string::npos;
  };
  fuzz::check(!quotes(error), "a refusal does not quote the password");
  if (!read) return 0;
  fuzz::check(settings.port == 0 || (settings.port >= 1 && settings.port <= 65535),
              "a port is a port number or marked unusable");
  const auto fault = settings.fault();
  fuzz::check(!fault || !quotes(*fault), "a fault does not quote the password");
  if (!fault) {
    // Usable settings are safe to put into an envelope and a header.
    const std::string sender = settings.sender();
    fuzz::check(sender.find_first_of("\r\n") == std::string::npos, "the sender is one line");
    fuzz::check(settings.password.find_first_of(std::string("\r\n\0", 3)) == std::string::npos,
                "the password is one line");
  }
  return 0;
}
