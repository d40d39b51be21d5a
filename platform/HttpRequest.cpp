/*
 * Runs one GET on a worker thread and hands the result to the polling thread. The constructor
 * checks the address and opens libcurl, then starts run, which collects the body through onData
 * and can be stopped early through onProgress. Both threads use result_, and done_ guards it: run
 * stores the result first and sets the flag last, and poll takes it only after seeing the flag. A
 * request that fails in the constructor has no thread but is polled the same way.
 */
#include "platform/HttpRequest.h"

#include <algorithm>
#include <cctype>

#include "platform/CurlLibrary.h"

namespace {

struct Transfer {
  std::string* body;
  std::size_t maxBytes;
  bool tooBig = false;
  const std::atomic<bool>* abort;
};

std::size_t onData(char* data, std::size_t size, std::size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  const std::size_t bytes = size * count;
  // Checked before appending, so the body never exceeds the limit: with 262000 of 262144 bytes
  // held, a chunk of 200 is refused whole.
  if (transfer.body->size() + bytes > transfer.maxBytes) {
    transfer.tooBig = true;
    return 0;  // ends the transfer with a write error
  }
  transfer.body->append(data, bytes);
  return bytes;
}

int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<Transfer*>(user)->abort->load() ? 1 : 0;
}

}  // namespace

bool HttpRequest::allowedUrl(const std::string& url) {
  std::string lower(url.substr(0, 8));
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  std::size_t hostStart = 0;
  if (lower.rfind("http://", 0) == 0) {
    hostStart = 7;
  } else if (lower.rfind("https://", 0) == 0) {
    hostStart = 8;
  } else {
    return false;
  }
  if (url.size() <= hostStart || url.size() > 2048) return false;
  return std::all_of(url.begin(), url.end(), [](unsigned char c) { return c > 0x20 && c < 0x7f; }) &&
         url[hostStart] != '/';
}

HttpRequest::HttpRequest(std::string url, Limits limits) : url_(std::move(url)), limits_(limits) {
  if (!allowedUrl(url_)) {
    result_.error = "not an http or https address";
    done_ = true;
    return;
  }
  // Opened here, on the caller's thread, so two first requests cannot race libcurl's set-up.
  if (!CurlLibrary::get(&result_.error)) {
    done_ = true;
    return;
  }
  worker_ = std::thread([this] { run(); });
}

HttpRequest::~HttpRequest() {
  // The flag goes up before the join, so a running transfer ends at its next progress call instead
  // of holding the destructor until the deadline.
  abort_ = true;
  if (worker_.joinable()) worker_.join();
}

std::optional<HttpRequest::Result> HttpRequest::poll() {
  if (!done_.load() || handedOut_) return std::nullopt;
  if (worker_.joinable()) worker_.join();
  handedOut_ = true;
  return std::move(result_);
}

void HttpRequest::run() {
  Result result;
  std::string body;
  Transfer transfer{&body, limits_.maxBytes, false, &abort_};
  char errorText[CURL_ERROR_SIZE] = {};
  // Not null here: the constructor starts this thread only after get has succeeded.
  const CurlLibrary& lib = *CurlLibrary::get();
  CURL* curl = lib.easy_init();
  if (!curl) {
    result.error = "the HTTP client cannot start";
  } else {
    lib.easy_setopt(curl, CURLOPT_URL, url_.c_str());
    lib.easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    lib.easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    lib.easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    lib.easy_setopt(curl, CURLOPT_MAXREDIRS, limits_.maxRedirects);
    lib.easy_setopt(curl, CURLOPT_TIMEOUT_MS, limits_.timeoutMs);
    lib.easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, limits_.connectTimeoutMs);
    lib.easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Stops a body whose announced size is over the limit; onData covers an answer that announces
    // none.
    lib.easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.maxBytes));
    lib.easy_setopt(curl, CURLOPT_WRITEFUNCTION, onData);
    lib.easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    // Progress calls are off by default, and without them abort_ would go unseen.
    lib.easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    lib.easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    lib.easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    lib.easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    lib.easy_setopt(curl, CURLOPT_USERAGENT, "Panquette");
    const CURLcode code = lib.easy_perform(curl);
    lib.easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    // Tested before the general error, because a transfer stopped by onData would otherwise be
    // reported as a mere write error.
    if (transfer.tooBig || code == CURLE_FILESIZE_EXCEEDED) {
      result.error = "the answer is larger than " + std::to_string(limits_.maxBytes) + " bytes";
    } else if (code != CURLE_OK) {
      result.error = errorText[0] ? errorText : lib.easy_strerror(code);
    } else if (result.status < 200 || result.status > 299) {
      result.error = "HTTP status " + std::to_string(result.status);
    } else {
      result.ok = true;
      result.body = std::move(body);
    }
    lib.easy_cleanup(curl);
  }
  result_ = std::move(result);
  done_ = true;
}
