#include "platform/CurlLibrary.h"

#include <dlfcn.h>

#include <mutex>

#include "engine/base/Log.h"

namespace {

// The sonames of libcurl's builds: the OpenSSL one first, then the GnuTLS one, then the
// development link.
constexpr const char* kNames[] = {"libcurl.so.4", "libcurl-gnutls.so.4", "libcurl.so"};

template <typename Function>
bool resolve(void* library, const char* name, Function& out, std::string& error) {
  out = reinterpret_cast<Function>(dlsym(library, name));
  if (!out) error = std::string("libcurl has no ") + name;
  return out != nullptr;
}

}  // namespace

bool CurlLibrary::open(std::string& error) {
  void* library = nullptr;
  for (const char* name : kNames) {
    // Kept open for the rest of the process: transfers may run on any thread until exit.
    library = dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (library) break;
  }
  if (!library) {
    const char* why = dlerror();
    error = std::string("libcurl cannot be loaded (") + (why ? why : "not found") + ")";
    return false;
  }
  CURLcode (*globalInit)(long) = nullptr;
  const bool all = resolve(library, "curl_global_init", globalInit, error) &&
                   resolve(library, "curl_easy_init", easy_init, error) &&
                   resolve(library, "curl_easy_setopt", easy_setopt, error) &&
                   resolve(library, "curl_easy_perform", easy_perform, error) &&
                   resolve(library, "curl_easy_getinfo", easy_getinfo, error) &&
                   resolve(library, "curl_easy_cleanup", easy_cleanup, error) &&
                   resolve(library, "curl_easy_strerror", easy_strerror, error) &&
                   resolve(library, "curl_slist_append", slist_append, error) &&
                   resolve(library, "curl_slist_free_all", slist_free_all, error);
  if (!all) return false;
  // Before any transfer starts: libcurl's global set-up is not safe to race.
  if (const CURLcode code = globalInit(CURL_GLOBAL_DEFAULT); code != CURLE_OK) {
    error = std::string("libcurl cannot start (") + easy_strerror(code) + ")";
    return false;
  }
  return true;
}

const CurlLibrary* CurlLibrary::get(std::string* error) {
  static CurlLibrary library;
  static bool ready = false;
  static std::string failure;
  static std::once_flag once;
  std::call_once(once, [] {
    ready = library.open(failure);
    if (!ready) engine::logError(failure, "; nothing is fetched or sent over the network");
  });
  if (!ready && error) *error = failure;
  return ready ? &library : nullptr;
}
