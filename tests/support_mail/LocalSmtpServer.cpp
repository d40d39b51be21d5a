/*
 * Runs a Python SMTP server as a child process for the lifetime of one object and reads back what
 * it recorded. The constructor fills a temporary folder with a password and certificates, spawns
 * the script with that folder as its argument, and takes the ports from the first line of its
 * output. From then on the folder is the only channel for results: mails and logins are read from
 * files in it. Any failed step sets the error text and returns early, so callers must check ok()
 * before asking for settings. The destructor ends the child by closing the pipe to its input.
 */
#include "tests/support_mail/LocalSmtpServer.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <thread>

extern char** environ;

namespace support_mail_test {

namespace {

const std::filesystem::path kScript =
    std::filesystem::path(PANQUETTE_SOURCE_DIR) / "tests/support_mail/smtp_server.py";

// Debian's python3-aiosmtpd lives with the system's interpreter, which need not be first on PATH.
std::optional<std::string> pythonWithAiosmtpd() {
  for (const char* candidate : {"/usr/bin/python3", "python3"}) {
    // The import runs in a shell with its output dropped; only exit status 0 counts, so an
    // interpreter without the module is passed over like a missing one.
    const std::string probe = std::string(candidate) + " -c 'import aiosmtpd' >/dev/null 2>&1";
    if (std::system(probe.c_str()) == 0) return std::string(candidate);
  }
  return std::nullopt;
}

std::string randomPassword() {
  std::random_device device;
  // Look-alikes such as l, o, I, O, 0 and 1 are left out. The array's size includes the closing
  // NUL, hence the minus one when indexing.
  static constexpr char kLetters[] = "abcdefghijkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
  std::string out;
  for (int i = 0; i < 24; ++i) out += kLetters[device() % (sizeof kLetters - 1)];
  return out;
}

std::vector<nlohmann::json> jsonLines(const std::filesystem::path& file) {
  std::vector<nlohmann::json> out;
  // A file that does not exist yet simply yields no lines, so the result is empty rather than an
  // error.
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) out.push_back(nlohmann::json::parse(line));
  }
  return out;
}

}  // namespace

bool LocalSmtpServer::run(const std::string& command) {
  if (std::system((command + " >/dev/null 2>&1").c_str()) == 0) return true;
  error_ = "failed: " + command;
  return false;
}

LocalSmtpServer::LocalSmtpServer() : password_(randomPassword()) {
  const auto python = pythonWithAiosmtpd();
  if (!python) {
    error_ = "no python3 with aiosmtpd (tools/install-deps.sh installs python3-aiosmtpd)";
    return;
  }
  const std::string dir = folder_.path().string();
  folder_.write("password", password_ + "\n");
  // Throwaway certificates for this run: one the client trusts, one it does not, and one it
  // trusts that names another host.
  const auto make = [&](const std::string& name, const std::string& host, const std::string& san) {
    return run(
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 -subj /CN=" +
        host + " -addext subjectAltName=" + san + " -keyout '" + dir + "/" + name + ".key' -out '" + dir +
        "/" + name + ".crt'");
  };
  // The first failure stops the chain, and run() has already put the failing command in error_.
  if (!make("trusted", "127.0.0.1", "IP:127.0.0.1,DNS:localhost") ||
      !make("untrusted", "127.0.0.1", "IP:127.0.0.1,DNS:localhost") ||
      !make("wrongname", "mail.invalid", "DNS:mail.invalid"))
    return;
  const auto slurp = [&](const char* name) {
    std::ifstream in(folder_.path() / name);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  // Leaving out untrusted.crt makes that server fail on its issuer, while wrongname.crt is
  // accepted as an authority and can fail only on its host name.
  folder_.write("authorities.pem", slurp("trusted.crt") + slurp("wrongname.crt"));

  // Both pipes are named from the child's side: it reads in[0] and writes out[1].
  int in[2];
  int out[2];
  if (pipe(in) != 0 || pipe(out) != 0) {
    error_ = "no pipes";
    return;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  // The servers' tracebacks of refused handshakes are expected; they go to a file of the run.
  const std::string log = (folder_.path() / "server.log").string();
  posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // If the child kept its own copy of in[1], its input would never reach end of file when the
  // parent closes its end.
  posix_spawn_file_actions_addclose(&actions, in[1]);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  const std::string script = kScript.string();
  std::vector<char*> argv{const_cast<char*>(python->c_str()), const_cast<char*>(script.c_str()),
                          const_cast<char*>(dir.c_str()), nullptr};
  const int spawned = posix_spawnp(&pid_, python->c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must drop out[1] as well, or the read below would wait forever on a child that died
  // without printing.
  close(in[0]);
  close(out[1]);
  toServer_ = in[1];
  if (spawned != 0) {
    // The destructor then has no process to wait for, but still closes toServer_.
    pid_ = -1;
    close(out[0]);
    error_ = "cannot start " + *python;
    return;
  }
  // The servers' ports, on the first line.
  std::string line;
  char c = 0;
  while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
  close(out[0]);
  // With exceptions off, a bad or empty line gives a discarded value, which the object check below
  // turns into an error.
  ports_ = nlohmann::json::parse(line, nullptr, false);
  if (!ports_.is_object() || !ports_.contains("tls")) error_ = "the SMTP test server did not start: " + line;
}

LocalSmtpServer::~LocalSmtpServer() {
  if (toServer_ >= 0) close(toServer_);
  if (pid_ <= 0) return;
  // Closing its input ends it; a server that hangs on is stopped.
  for (int i = 0; i < 100; ++i) {
    // Polls for about two seconds (100 times 20 ms); a successful waitpid also reaps the child, so
    // nothing is left to kill.
    if (waitpid(pid_, nullptr, WNOHANG) == pid_) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
}

SupportMailSettings LocalSmtpServer::settings(const std::string& server) const {
  SupportMailSettings s;
  s.host = "127.0.0.1";
  // An unknown server name gives port 0. On a server that failed to start ports_ may be no object,
  // and value() would throw.
  s.port = ports_.value(server, 0);
  s.mailbox = "help@panquette.test";
  s.account = "desk@panquette.test";
  s.password = password_;
  s.caFile = (folder_.path() / "authorities.pem").string();
  return s;
}

std::vector<nlohmann::json> LocalSmtpServer::mails() const {
  std::vector<nlohmann::json> out;
  // Files are numbered from 1 and the first gap ends the list: with mail-1 and mail-2 present, two
  // mails are returned.
  for (int n = 1;; ++n) {
    std::ifstream in(folder_.path() / ("mail-" + std::to_string(n) + ".json"));
    if (!in) break;
    out.push_back(nlohmann::json::parse(in));
  }
  return out;
}

std::vector<nlohmann::json> LocalSmtpServer::logins() const {
  return jsonLines(folder_.path() / "logins.jsonl");
}

}  // namespace support_mail_test
