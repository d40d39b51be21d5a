// The support screen's address test, case by case, and hostile addresses that a backtracking
// pattern would choke on or let through with a line break.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meta/EmailAddressPattern.h"

namespace {

struct Case {
  std::string address;
  bool valid;
};

TEST(EmailAddressPattern, MatchesTheScreensAddressRule) {
  const std::vector<Case> cases{
      {"first.last-name@my-host.co.uk", true},  // dots and hyphens, a hyphenated host, two endings
      {"a@b.cd", true},
      {"a@b.com", true},
      {"under_score@host.org", true},
      {"x@host.ab.cde.fg", true},
      {"-.-@host.com", true},
      {"jos\u00e9@caf\u00e9.fr", true},  // letters of any script
      {"\u0645\u062d\u0645\u062f@\u0645\u062b\u0627\u0644.\u0643\u0648\u0645", true},
      {"e\u0301@host.com", true},  // a non-spacing mark
      {"\u4f60\u597d@\u4f8b\u5b50.\u4e2d\u56fd", true},
      {"user@host", false},       // no ending
      {"user@host.c", false},     // an ending of one letter
      {"user@host.info", false},  // an ending of four
      {"user@@host.com", false},  // two at signs
      {"a@b@host.com", false},
      {"@host.com", false},
      {"user@.com", false},
      {"user@host..com", false},
      {"user@host.com.", false},
      {"user@ho.st-x.com", false},  // a hyphen in an ending
      {"us er@host.com", false},
      {"user@host.com\n", false},  // nothing may follow the last ending
      {"user@host.com\r\nBcc: x@y.com", false},
      {"user@host.c\u00f3m", true},
      {"user@host.com\u200e", false},  // a direction mark
      {"\u202euser@host.com", false},
      {"user\x01@host.com", false},
      {"", false},
      {"user@host.\xff\xfe", false},  // not UTF-8
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EmailAddressPattern::matches(c.address), c.valid) << c.address;
  }
}

TEST(EmailAddressPattern, HostileLengthsAreAnsweredInOnePass) {
  // Inputs that make nested repetition backtrack for ever: the check still answers, and rightly.
  std::string dots = "a@b";
  for (int i = 0; i < 50000; ++i) dots += ".ab";
  EXPECT_TRUE(EmailAddressPattern::matches(dots));
  EXPECT_FALSE(EmailAddressPattern::matches(dots + ".a"));
  EXPECT_FALSE(EmailAddressPattern::matches(std::string(100000, 'a') + "@" + std::string(100000, '-') + "!"));
  EXPECT_FALSE(EmailAddressPattern::matches(std::string(100000, '@')));
}

}  // namespace
