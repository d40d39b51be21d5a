#include "engine/core/Field.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace engine::detail {

const char* demangledName(const char* mangled) {
  // Names are kept for the life of the process so the pointers stay valid.
  static std::mutex mutex;
  static std::unordered_map<std::string, std::string> cache;
  std::lock_guard lock(mutex);
  auto [it, inserted] = cache.try_emplace(mangled);
  if (inserted) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                std::free);
    std::string full = status == 0 && name ? name.get() : mangled;
    if (full.rfind("engine::", 0) == 0) full = full.substr(8);
    it->second = full;
  }
  return it->second.c_str();
}

}  // namespace engine::detail
