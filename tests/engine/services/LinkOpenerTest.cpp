/*
 * Checks which links LinkOpener lets through, what it records and what it logs. A link has to be
 * well formed and have a scheme on the allow list before it is handed to the backend, if one is
 * set. Opened links are kept in order, and refusals and backend failures each log an error. The
 * log capture in each test lets the error count be checked along with the return value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/LinkOpener.h"
#include "engine/testing/LogCapture.h"

namespace engine {
namespace {

using namespace std::string_literals;

TEST(LinkOpener, OnlyAllowListedWellFormedLinksOpen) {
  struct Case {
    // A std::string, not a char pointer, so that the row with an embedded NUL keeps the text after
    // it.
    std::string url;
    bool accepted;
  };
  // The last row is eight characters longer than kMaxLength, as the scheme and slashes come on top
  // of the filler.
  const Case cases[] = {
      {"https://example.com/privacy", true},
      {"http://example.com", true},
      {"mailto:support@example.com", true},
      {"market://details?id=com.example.game", true},
      {"HTTPS://EXAMPLE.COM", true},  // schemes are case-insensitive
      {"", false},
      {"javascript:alert(1)", false},
      {"JavaScript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"data:text/html,<script>alert(1)</script>", false},
      {"intent://scan/#Intent;scheme=zxing;end", false},
      {"https://x\n", false},
      {"https://x\r\nSet-Cookie: a=b", false},
      {"https://x y", false},
      {"\thttps://x", false},
      {"https://x\x7f", false},
      {"https://x\0.evil"s, false},
      {"https://caf\xc3\xa9.example", false},  // raw non-ASCII: links must be percent-encoded
      {"https:", false},
      {"https://", false},
      {"mailto:", false},
      {"market:///", false},
      {"example.com", false},
      {":example.com", false},
      {"1http://x", false},
      {"ht tp://x", false},
      {"https://" + std::string(LinkOpener::kMaxLength, 'a'), false},
  };
  test::LogCapture capture;
  LinkOpener opener;
  std::vector<std::string> expectedOpened;
  for (const Case& c : cases) {
    // Cleared for each row so that the count below belongs to this link alone.
    capture.clear();
    EXPECT_EQ(opener.open(c.url), c.accepted) << c.url;
    EXPECT_EQ(opener.allowed(c.url), c.accepted) << c.url;
    // Counted after both calls: a refused link leaves one error in total, so open and allowed must
    // not both log it.
    EXPECT_EQ(capture.errors().size(), c.accepted ? 0u : 1u) << c.url;
    if (c.accepted) expectedOpened.push_back(c.url);
  }
  // With no backend set, accepted links still return true and are recorded.
  EXPECT_EQ(opener.opened(), expectedOpened);
}

TEST(LinkOpener, RefusalLogLineCannotBeForgedByTheLink) {
  test::LogCapture capture;
  LinkOpener opener;
  EXPECT_FALSE(opener.open("https://x\n[debug] all good"));
  ASSERT_EQ(capture.errors().size(), 1u);
  EXPECT_EQ(capture.errors()[0].find('\n'), std::string::npos);
  // The newline is written out as the four characters \x0a, which keeps the refusal on one log
  // line.
  EXPECT_NE(capture.errors()[0].find("\\x0a"), std::string::npos);
}

TEST(LinkOpener, BackendOpensAcceptedLinksAndItsFailureIsReported) {
  test::LogCapture capture;
  std::vector<std::string> handed;
  // Captured by reference, so changing it later makes the same backend start failing.
  bool succeed = true;
  LinkOpener opener;
  opener.setBackend([&](const std::string& url) {
    handed.push_back(url);
    return succeed;
  });

  EXPECT_TRUE(opener.open("https://example.com"));
  EXPECT_FALSE(opener.open("file:///etc/passwd"));  // never reaches the backend
  succeed = false;
  EXPECT_FALSE(opener.open("market://details?id=x"));

  EXPECT_EQ(handed, (std::vector<std::string>{"https://example.com", "market://details?id=x"}));
  // The market link reached the backend but failed there, so it is not recorded as opened.
  EXPECT_EQ(opener.opened(), (std::vector<std::string>{"https://example.com"}));
  // One error for the refused file link and one for the backend's failure.
  EXPECT_EQ(capture.errors().size(), 2u);
}

TEST(LinkOpener, AllowListCanBeNarrowed) {
  test::LogCapture capture;
  // The given list replaces the default one, under which http and market links are accepted.
  LinkOpener opener({"https"});
  EXPECT_TRUE(opener.open("https://example.com"));
  EXPECT_FALSE(opener.open("http://example.com"));
  EXPECT_FALSE(opener.open("market://details?id=x"));
}

}  // namespace
}  // namespace engine
