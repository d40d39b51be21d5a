/*
 * Checks a link and passes an accepted one to the front end's backend. open() and allowed() both
 * rest on refusal(), which gives the reason as a string literal, or null when the link passes, so
 * the two cannot disagree. A link joins opened_ once the backend reports success, or at once when
 * there is no backend.
 */
#include "engine/services/LinkOpener.h"

#include <algorithm>
#include <cctype>

#include "engine/base/Log.h"
#include "engine/services/LogText.h"

namespace engine {
namespace {

bool isAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

LinkOpener::LinkOpener(std::set<std::string> allowedSchemes) : schemes_(std::move(allowedSchemes)) {}

const char* LinkOpener::refusal(const std::string& url) const {
  if (url.empty()) return "empty link";
  if (url.size() > kMaxLength) return "link too long";
  for (const char ch : url) {
    const auto c = static_cast<unsigned char>(ch);
    if (c <= 0x20 || c >= 0x7f) return "control character, space or non-ASCII byte in link";
  }
  const std::size_t colon = url.find(':');
  if (colon == std::string::npos || colon == 0) return "link has no scheme";
  std::string scheme = url.substr(0, colon);
  // RFC 3986: a letter, then letters, digits, '+', '-' or '.'.
  if (!isAlpha(scheme[0])) return "malformed scheme";
  for (const char c : scheme) {
    if (!isAlpha(c) && !isDigit(c) && c != '+' && c != '-' && c != '.') return "malformed scheme";
  }
  std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // The lower-cased copy is looked up, so "HTTPS:" matches an entry "https", while an entry
  // containing capitals would never match.
  if (!schemes_.contains(scheme)) return "scheme not allowed";
  const std::size_t target = url.find_first_not_of('/', colon + 1);
  if (target == std::string::npos) return "nothing after the scheme";
  return nullptr;
}

bool LinkOpener::allowed(const std::string& url) const { return refusal(url) == nullptr; }

bool LinkOpener::open(const std::string& url) {
  if (const char* reason = refusal(url)) {
    // A refused link may hold control bytes, hence logText; the lines below print the link as it
    // is because refusal() has limited it to printable ASCII.
    logError("LinkOpener: refused link \"", logText(url), "\": ", reason);
    return false;
  }
  if (!backend_) {
    logDebug("LinkOpener: headless, link recorded: ", url);
    opened_.push_back(url);
    return true;
  }
  if (!backend_(url)) {
    logError("LinkOpener: the system could not open ", url);
    return false;
  }
  logDebug("LinkOpener: opened ", url);
  opened_.push_back(url);
  return true;
}

}  // namespace engine
