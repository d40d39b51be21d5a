/*
 * Gathers the mail settings from a JSON file and the environment and judges whether they can be
 * used. load is the way in: filePath picks the file, readFile checks and reads it, parse fills the
 * fields, then environment variables overwrite them. fault runs last, on the merged result, so the
 * file may hold some fields and the environment the others. A bad port from either source is
 * stored as a number outside 1 to 65535, which fault then refuses.
 */
#include "services/mail/SupportMailSettings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"

namespace {

constexpr off_t kMaxFileBytes = 64 * 1024;

const char* fromProcess(const char* name) { return std::getenv(name); }

// An empty variable counts as unset, so it cannot blank out a value from the file. The environment
// function stands in for getenv when one is given.
std::optional<std::string> variable(const SupportMailSettings::Environment& environment, const char* name) {
  const char* value = environment ? environment(name) : fromProcess(name);
  if (!value || !*value) return std::nullopt;
  return std::string(value);
}

// Bytes from 0x80 up pass, so account and file names may hold UTF-8.
bool hasControl(const std::string& text) {
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) return true;
  }
  return false;
}

// A host name or an address literal: letters, digits, dots and hyphens, or [IPv6].
bool isHost(const std::string& host) {
  if (host.empty() || host.size() > 253) return false;
  if (host.front() == '[') {
    // At least one character must stand between the brackets, and the loop below skips both of
    // them.
    if (host.size() < 3 || host.back() != ']') return false;
    for (std::size_t i = 1; i + 1 < host.size(); ++i) {
      const char c = host[i];
      if (!std::isxdigit(static_cast<unsigned char>(c)) && c != ':' && c != '.') return false;
    }
    return true;
  }
  // A colon is refused here because send appends ":" and the port itself.
  for (char c : host) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-') return false;
  }
  return host.front() != '-' && host.front() != '.';
}

// An address for the envelope and the From and To lines: printable ASCII with one "@" and none of
// the characters that would end or bend an address in SMTP or a header.
bool isPlainAddress(const std::string& address) {
  // Text is needed on both sides of the "@", and the second find rules out another one.
  const auto at = address.find('@');
  if (at == std::string::npos || at == 0 || at + 1 == address.size() ||
      address.find('@', at + 1) != std::string::npos)
    return false;
  for (char c : address) {
    const auto byte = static_cast<unsigned char>(c);
    // Unlike printableAscii in MailComposer, this refuses the space too.
    if (byte <= 0x20 || byte >= 0x7f || c == '<' || c == '>' || c == ',' || c == ';' || c == '"' ||
        c == '(' || c == ')' || c == '\\')
      return false;
  }
  return true;
}

// A missing key is no error: `into` keeps what it had, which is how defaults survive.
bool readText(const nlohmann::json& doc, const char* key, std::string& into, std::string& error) {
  const auto it = doc.find(key);
  if (it == doc.end()) return true;
  if (!it->is_string()) {
    error = std::string("\"") + key + "\" is not a text";
    return false;
  }
  into = it->get<std::string>();
  return true;
}

}  // namespace

// The login need not be an address; a bare user name falls back to the mailbox, which fault() has
// required to be one.
std::string SupportMailSettings::sender() const { return isPlainAddress(account) ? account : mailbox; }

std::optional<std::string> SupportMailSettings::fault() const {
  if (host.empty()) return "no server host is set";
  if (!isHost(host)) return "the server host is not a host name";
  if (port < 1 || port > 65535) return "the server port is not a port number";
  if (mailbox.empty()) return "no support mailbox is set";
  if (!isPlainAddress(mailbox)) return "the support mailbox is not a plain address";
  if (account.empty()) return "no account name is set";
  if (hasControl(account)) return "the account name holds a control character";
  if (password.empty()) return "no password is set";
  // The explicit length 3 puts the NUL into the set; without it the string would end before it.
  if (password.find_first_of(std::string("\r\n\0", 3)) != std::string::npos)
    return "the password holds a line break";
  if (hasControl(caFile)) return "the authorities file name holds a control character";
  return std::nullopt;
}

std::filesystem::path SupportMailSettings::filePath(const Environment& environment) {
  if (auto file = variable(environment, "PANQUETTE_SUPPORT_MAIL_FILE")) return *file;
  std::filesystem::path config;
  // A relative XDG_CONFIG_HOME is ignored and HOME is tried instead.
  if (auto xdg = variable(environment, "XDG_CONFIG_HOME"); xdg && std::filesystem::path(*xdg).is_absolute()) {
    config = *xdg;
  } else if (auto home = variable(environment, "HOME")) {
    config = std::filesystem::path(*home) / ".config";
  } else {
    // With neither variable there is no file to look for, and load goes on with the environment
    // alone.
    return {};
  }
  return config / "panquette" / "support-mail.json";
}

bool SupportMailSettings::readFile(const std::filesystem::path& path, SupportMailSettings& settings,
                                   std::string& error) {
  // Opened once and checked through the open file, so what is checked is what is read.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  // O_NOFOLLOW makes a symbolic link as the last part of the path fail here. O_NONBLOCK lets the
  // open of a FIFO return at once, so that the plain file check can refuse it.
  if (fd < 0) {
    error = errno == ENOENT ? "there is no settings file" : "the settings file cannot be opened";
    return false;
  }
  struct stat info {};
  std::string text;
  bool ok = ::fstat(fd, &info) == 0;
  if (!ok) {
    error = "the settings file cannot be read";
  } else if (!S_ISREG(info.st_mode)) {
    error = "the settings file is not a plain file";
    ok = false;
  } else if (info.st_uid != ::geteuid()) {
    error = "the settings file belongs to another user";
    ok = false;
  } else if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
    // Any group or other bit is enough: 0600 and 0400 pass, while 0640 leaves 040 under the mask.
    error = "the settings file may be read or changed by others (chmod 600 it)";
    ok = false;
  } else if (info.st_size > kMaxFileBytes) {
    error = "the settings file is too big";
    ok = false;
  } else {
    text.resize(static_cast<std::size_t>(info.st_size));
    std::size_t got = 0;
    // read may return less than asked for, hence the loop. If the data ends early, the resize
    // below cuts the text to what arrived, so no zero bytes reach the parser.
    while (got < text.size()) {
      const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
    text.resize(got);
  }
  ::close(fd);
  if (!ok) return false;
  return parse(text, settings, error);
}

bool SupportMailSettings::parse(const std::string& text, SupportMailSettings& settings, std::string& error) {
  // Without exceptions, bad syntax yields a discarded value, which is no object either, so one
  // branch handles both cases.
  const auto doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!doc.is_object()) {
    // The parser's message could quote the file, secrets and all.
    error = "the settings file is not a JSON object";
    return false;
  }
  // Stops at the first field of the wrong type; those before it are already written to `settings`,
  // so after a failure the caller must discard it.
  if (!readText(doc, "host", settings.host, error) || !readText(doc, "mailbox", settings.mailbox, error) ||
      !readText(doc, "account", settings.account, error) ||
      !readText(doc, "password", settings.password, error) ||
      !readText(doc, "ca_file", settings.caFile, error))
    return false;
  if (const auto it = doc.find("port"); it != doc.end()) {
    // 587 passes, but "587" in quotes and 587.0 do not.
    if (!it->is_number_integer()) {
      error = "\"port\" is not a whole number";
      return false;
    }
    const auto port = it->get<long long>();
    // Checked before narrowing to int. 66123 becomes 0, which fault() refuses.
    settings.port = port >= 1 && port <= 65535 ? static_cast<int>(port) : 0;
  }
  return true;
}

std::optional<SupportMailSettings> SupportMailSettings::load(const Environment& environment) {
  SupportMailSettings settings;
  const auto path = filePath(environment);
  std::string error;
  if (!path.empty() && !readFile(path, settings, error)) {
    // A file that exists but is refused is an error for the log; having none is ordinary and only
    // a debug line.
    if (std::filesystem::exists(path)) {
      engine::logError("Support mail: ", path.string(), " is not used: ", error);
    } else {
      engine::logDebug("Support mail: ", error, " (", path.string(), ")");
    }
    // Drops fields that a failed parse had already filled and restores the default port.
    settings = SupportMailSettings{};
  }
  if (auto v = variable(environment, "PANQUETTE_SMTP_HOST")) settings.host = *v;
  if (auto v = variable(environment, "PANQUETTE_SMTP_PORT")) {
    int port = 0;
    const auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), port);
    // The whole value must be a number: "587x" stops early and gives 0. 70000 is stored as it is
    // and refused by fault() below.
    settings.port = ec == std::errc() && end == v->data() + v->size() ? port : 0;
  }
  if (auto v = variable(environment, "PANQUETTE_SUPPORT_MAILBOX")) settings.mailbox = *v;
  if (auto v = variable(environment, "PANQUETTE_SMTP_ACCOUNT")) settings.account = *v;
  if (auto v = variable(environment, "PANQUETTE_SMTP_PASSWORD")) settings.password = *v;
  if (auto v = variable(environment, "PANQUETTE_SMTP_CA_FILE")) settings.caFile = *v;
  if (auto fault = settings.fault()) {
    engine::logDebug("Support mail is not set up: ", *fault);
    return std::nullopt;
  }
  return settings;
}
