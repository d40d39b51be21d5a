#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace engine {

// Opens external links (store pages, web pages, mail) through the front end. Only links whose
// scheme is allow-listed pass, and only printable ASCII without spaces, with something after the
// scheme: a link may come from downloaded data, so "javascript:", "file:" and links carrying
// control characters are refused with an error line. Headless (no backend), an accepted link is
// logged and recorded instead of opened.
class LinkOpener {
 public:
  using Backend = std::function<bool(const std::string& url)>;

  static constexpr std::size_t kMaxLength = 4096;

  // Schemes are compared case-insensitively; give them in lower case.
  explicit LinkOpener(std::set<std::string> allowedSchemes = defaultSchemes());

  static std::set<std::string> defaultSchemes() { return {"https", "http", "mailto", "market"}; }

  // The front end's way of opening a link; an empty backend means headless.
  void setBackend(Backend backend) { backend_ = std::move(backend); }

  // True when the link was accepted and handed on (headless: recorded). A refused link, or one the
  // backend failed to open, logs an error and answers false.
  bool open(const std::string& url);

  // Whether open() would accept the link, without opening or logging.
  bool allowed(const std::string& url) const;

  // Every link open() accepted and handed on successfully, in order.
  const std::vector<std::string>& opened() const { return opened_; }
  void clearOpened() { opened_.clear(); }

 private:
  const char* refusal(const std::string& url) const;

  std::set<std::string> schemes_;
  Backend backend_;
  std::vector<std::string> opened_;
};

}  // namespace engine
