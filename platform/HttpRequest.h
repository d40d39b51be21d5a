#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <thread>

// One HTTP(S) GET over libcurl on a worker thread, polled from the main thread. What comes from a
// server is hostile: only http and https are spoken (redirects included, at most a few), the body
// is capped and a larger one fails the request, and the whole exchange has a deadline. Destroying
// the request aborts a transfer still running and waits for its thread.
class HttpRequest {
 public:
  struct Limits {
    std::size_t maxBytes = 256 * 1024;
    long timeoutMs = 15'000;
    long connectTimeoutMs = 5'000;
    long maxRedirects = 3;
  };
  struct Result {
    bool ok = false;    // a complete 2xx answer within the limits
    long status = 0;    // the HTTP status, 0 when none came
    std::string body;   // empty unless ok
    std::string error;  // why it failed, for a log line
  };

  HttpRequest(std::string url, Limits limits);
  ~HttpRequest();
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;

  // The answer once the transfer has ended, else nullopt; it is handed out once.
  std::optional<Result> poll();
  bool finished() const { return done_.load(); }
  const std::string& url() const { return url_; }

  // True for an http:// or https:// address with a host.
  static bool allowedUrl(const std::string& url);

 private:
  void run();

  std::string url_;
  Limits limits_;
  Result result_;
  bool handedOut_ = false;
  std::atomic<bool> done_{false};
  std::atomic<bool> abort_{false};
  std::thread worker_;
};
