// Where the support mail's settings come from, and that a settings file others could read, or
// anything short of complete settings, is not used and gives nothing away.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/testing/TempDir.h"
#include "services/mail/SupportMailSettings.h"

namespace {

const std::string kPassword = "p4ss-for-this-test-only";
// Port 2587 differs from the default of 587, so a test can tell a port that was read from one that
// was filled in. The password repeats kPassword by hand and must be changed together with it.
const std::string kFile = R"({"host": "mail.example.com", "port": 2587, "mailbox": "help@example.com",
                              "account": "desk@example.com", "password": "p4ss-for-this-test-only"})";

// Captures every log line and supplies a fake environment, so the loader sees only what a test
// sets up. The check in the destructor applies to each test without being called.
class SupportMailSettingsTest : public ::testing::Test {
 protected:
  SupportMailSettingsTest() {
    // The sink that was active is kept, to be put back when the test ends.
    previous_ =
        engine::Log::setSink([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    // Points the config folder at the temporary one, so the settings of whoever runs the tests are
    // not picked up.
    variables["XDG_CONFIG_HOME"] = folder.path().string();
  }
  ~SupportMailSettingsTest() override {
    // The sink holds a pointer to this object, so it has to be replaced before the object goes
    // away.
    engine::Log::setSink(std::move(previous_));
    for (const auto& line : lines) EXPECT_EQ(line.find(kPassword), std::string::npos) << line;
  }

  std::filesystem::path writeSettings(const std::string& text, mode_t mode) {
    const auto path = folder.path() / "panquette" / "support-mail.json";
    folder.write("panquette/support-mail.json", text);
    // The mode is set after writing, so it is exact whatever the umask made of the new file.
    chmod(path.c_str(), mode);
    return path;
  }

  std::optional<SupportMailSettings> load() {
    // The loader gets its variables through this lookup, which like getenv returns null for an
    // unset name. The pointer refers to the map's own string and stays good while the map is
    // unchanged.
    return SupportMailSettings::load([this](const char* name) -> const char* {
      const auto it = variables.find(name);
      return it == variables.end() ? nullptr : it->second.c_str();
    });
  }

  bool logged(const std::string& text) const {
    for (const auto& line : lines) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }

  engine::test::TempDir folder;
  std::map<std::string, std::string> variables;
  std::vector<std::string> lines;

 private:
  engine::Log::Sink previous_;
};

TEST_F(SupportMailSettingsTest, AnOwnerOnlyFileInTheConfigFolderIsRead) {
  writeSettings(kFile, 0600);
  const auto settings = load();
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->host, "mail.example.com");
  EXPECT_EQ(settings->port, 2587);
  EXPECT_EQ(settings->mailbox, "help@example.com");
  EXPECT_EQ(settings->sender(), "desk@example.com");
  EXPECT_EQ(settings->password, kPassword);
}

TEST_F(SupportMailSettingsTest, AFileOthersMayReadOrChangeIsRefusedAndNamedInTheLog) {
  // 0640 and 0604 open reading to the group or to others alone, 0620 and 0602 do the same for
  // writing, so each permission is tested by itself. The owner can always write, which lets the
  // next round overwrite the file. A failure trace shows the mode in decimal: 0644 appears as 420.
  for (const mode_t mode : {0644, 0640, 0604, 0620, 0602}) {
    SCOPED_TRACE(mode);
    writeSettings(kFile, mode);
    // Otherwise the message from the previous mode would satisfy the check for this one.
    lines.clear();
    EXPECT_FALSE(load());
    EXPECT_TRUE(logged("chmod 600"));
  }
}

TEST_F(SupportMailSettingsTest, ALinkInPlaceOfTheFileIsRefused) {
  const auto real = folder.path() / "elsewhere.json";
  folder.write("elsewhere.json", kFile);
  // The target is complete and owner-only, so being reached through a link is the only reason left
  // to refuse it.
  chmod(real.c_str(), 0600);
  std::filesystem::create_directories(folder.path() / "panquette");
  std::filesystem::create_symlink(real, folder.path() / "panquette" / "support-mail.json");
  EXPECT_FALSE(load());
}

TEST_F(SupportMailSettingsTest, EnvironmentAloneOrOverTheFile) {
  // Replacing the whole map also removes XDG_CONFIG_HOME, and no file is written yet, so these
  // four variables must be enough. The port is left out and falls back to 587.
  variables = {{"PANQUETTE_SMTP_HOST", "smtp.example.org"},
               {"PANQUETTE_SUPPORT_MAILBOX", "help@example.org"},
               {"PANQUETTE_SMTP_ACCOUNT", "apikey"},
               {"PANQUETTE_SMTP_PASSWORD", kPassword}};
  auto settings = load();
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->port, 587);
  // An account that is no address owns no mailbox to send from: the support mailbox is used.
  EXPECT_EQ(settings->sender(), "help@example.org");

  // Here the file says 2587 and the variable says 25. The variable wins for the port while the
  // host still comes from the file, so the two are merged field by field.
  variables = {{"XDG_CONFIG_HOME", folder.path().string()}, {"PANQUETTE_SMTP_PORT", "25"}};
  writeSettings(kFile, 0600);
  settings = load();
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->port, 25);
  EXPECT_EQ(settings->host, "mail.example.com");
}

// Each of these leaves the game without support mail (a send then fails), never with a broken one.
TEST_F(SupportMailSettingsTest, IncompleteOrUnsafeSettingsAreNotUsed) {
  // Each text has one thing wrong. The account "a" is not the cause, since an account that is no
  // address is accepted above. In the mailbox case the raw string holds JSON escapes, which
  // parsing turns into a real line break. The text that is not JSON contains the password, so a
  // parse error quoting its input into the log would fail the destructor's check.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"not JSON", "host = mail.example.com, password = " + kPassword},
      {"no host", R"({"mailbox": "help@example.com", "account": "a@example.com", "password": "x"})"},
      {"a host that bends the address", R"({"host": "mail.example.com/x?y", "mailbox": "help@example.com",
                                            "account": "a@example.com", "password": "x"})"},
      {"a host with a login in it", R"({"host": "user@mail.example.com", "mailbox": "help@example.com",
                                        "account": "a@example.com", "password": "x"})"},
      {"port 0",
       R"({"host": "m.example.com", "port": 0, "mailbox": "h@example.com", "account": "a", "password": "x"})"},
      {"port as text", R"({"host": "m.example.com", "port": "587", "mailbox": "h@example.com", "account": "a",
                           "password": "x"})"},
      {"a mailbox with a line break", R"({"host": "m.example.com", "mailbox": "h@example.com\r\nBcc: x@y.z",
                                          "account": "a", "password": "x"})"},
      {"a mailbox with brackets", R"({"host": "m.example.com", "mailbox": "h@example.com> <x@y.z",
                                      "account": "a", "password": "x"})"},
      {"no password", R"({"host": "m.example.com", "mailbox": "h@example.com", "account": "a"})"},
  };
  for (const auto& [what, text] : cases) {
    SCOPED_TRACE(what);
    // Owner-only, so the refusal comes from the content and not from the permissions.
    writeSettings(text, 0600);
    EXPECT_FALSE(load());
  }
}

}  // namespace
