#pragma once

#include <curl/curl.h>

#include <string>

// libcurl, opened the first time a transfer needs it rather than linked: a run that never speaks
// to a server (the headless runner, the bot, most tests) then loads neither it nor the thirty-odd
// libraries it brings, which were a large share of the start-up. The functions are the few the
// game calls, with libcurl's own signatures.
class CurlLibrary {
 public:
  // The library, opened and globally initialised once (thread-safe); null when it cannot be
  // opened, with the reason in `error` (logged once).
  static const CurlLibrary* get(std::string* error = nullptr);

  CURL* (*easy_init)() = nullptr;
  CURLcode (*easy_setopt)(CURL*, CURLoption, ...) = nullptr;
  CURLcode (*easy_perform)(CURL*) = nullptr;
  CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...) = nullptr;
  void (*easy_cleanup)(CURL*) = nullptr;
  const char* (*easy_strerror)(CURLcode) = nullptr;
  curl_slist* (*slist_append)(curl_slist*, const char*) = nullptr;
  void (*slist_free_all)(curl_slist*) = nullptr;

 private:
  CurlLibrary() = default;
  bool open(std::string& error);
};
