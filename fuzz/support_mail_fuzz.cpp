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
  // No message ever quotes the file, the password least of all. The messages are fixed texts, so a
  // short password can happen to spell part of one ("text", " is "): what counts is that the
  // refusal stays the same, word for word, when only the password changes.
  auto document = nlohmann::json::parse(text, nullptr, false);
  const char* const stand_in = "Zq#stand-in-secret#9";
  if (document.is_object() && document.contains("password") && document["password"].is_string()) {
    document["password"] = stand_in;
    SupportMailSettings other;
    std::string other_error;
    const bool other_read = SupportMailSettings::parse(
        document.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), other, other_error);
    fuzz::check(other_read == read && other_error == error, "a refusal does not depend on the password");
    fuzz::check(other_error.find(stand_in) == std::string::npos, "a refusal does not quote the password");
    if (const auto other_fault = other.fault(); other_read && other_fault)
      fuzz::check(other_fault->find(stand_in) == std::string::npos, "a fault does not quote the password");
  }
  if (!read) return 0;
  fuzz::check(settings.port == 0 || (settings.port >= 1 && settings.port <= 65535),
              "a port is a port number or marked unusable");
  const auto fault = settings.fault();
  if (!fault) {
    // Usable settings are safe to put into an envelope and a header.
    const std::string sender = settings.sender();
    fuzz::check(sender.find_first_of("\r\n") == std::string::npos, "the sender is one line");
    fuzz::check(settings.password.find_first_of(std::string("\r\n\0", 3)) == std::string::npos,
                "the password is one line");
  }
  return 0;
}
