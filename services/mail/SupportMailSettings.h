#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

// Where support mail goes and how the game logs in to send it. Nothing of it ships with the game:
// it comes from the player's (or the packager's) settings file, PANQUETTE_SUPPORT_MAIL_FILE or
// $XDG_CONFIG_HOME/panquette/support-mail.json (~/.config when XDG_CONFIG_HOME is unset), read
// only when its owner alone may read it, and from environment variables, which win over the file:
//   PANQUETTE_SMTP_HOST, PANQUETTE_SMTP_PORT (587), PANQUETTE_SUPPORT_MAILBOX,
//   PANQUETTE_SMTP_ACCOUNT, PANQUETTE_SMTP_PASSWORD, PANQUETTE_SMTP_CA_FILE (the authorities to
//   trust in place of the system's, for a server whose certificate comes from its own).
// No value of it, the password least of all, is ever logged or put in an error message.
struct SupportMailSettings {
  std::string host;
  int port = 587;
  std::string mailbox;  // the support mailbox, the recipient
  std::string account;  // the login
  std::string password;
  std::string caFile;  // empty: the system's authorities only

  // The mailbox the mail says it is from: the account when the account is an address (it owns that
  // mailbox), else the support mailbox.
  std::string sender() const;

  // Why these settings cannot be used, or nullopt.
  std::optional<std::string> fault() const;

  using Environment = std::function<const char*(const char*)>;
  // The settings file and the environment; nullopt, with a log line naming what is missing or
  // wrong (never a value), when they are not complete.
  static std::optional<SupportMailSettings> load(const Environment& environment = nullptr);
  // The settings file that load reads.
  static std::filesystem::path filePath(const Environment& environment = nullptr);
  // Reads a settings file into `settings`; false, with `error` set, when it is missing, not a
  // plain file, not the user's own, readable or writable by others, too big or not JSON of the
  // expected fields.
  static bool readFile(const std::filesystem::path& path, SupportMailSettings& settings, std::string& error);
  // Reads a settings file's text into `settings` (the fields it holds); false, with `error` set
  // (never quoting the text), when it is not JSON of the expected fields.
  static bool parse(const std::string& text, SupportMailSettings& settings, std::string& error);
};
