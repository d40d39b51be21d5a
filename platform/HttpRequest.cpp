#include "platform/HttpRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>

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

void initialiseCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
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
  initialiseCurlOnce();
  worker_ = std::thread([this] { run(); });
}

HttpRequest::~HttpRequest() {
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
  CURL* curl = curl_easy_init();
  if (!curl) {
    result.error = "the HTTP client cannot start";
  } else {
    curl_easy_setopt(curl, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, limits_.maxRedirects);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, limits_.timeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, limits_.connectTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.maxBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onData);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "Panquette");
    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    if (transfer.tooBig || code == CURLE_FILESIZE_EXCEEDED) {
      result.error = "the answer is larger than " + std::to_string(limits_.maxBytes) + " bytes";
    } else if (code != CURLE_OK) {
      result.error = errorText[0] ? errorText : curl_easy_strerror(code);
    } else if (result.status < 200 || result.status > 299) {
      result.error = "HTTP status " + std::to_string(result.status);
    } else {
      result.ok = true;
      result.body = std::move(body);
    }
    curl_easy_cleanup(curl);
  }
  result_ = std::move(result);
  done_ = true;
}
