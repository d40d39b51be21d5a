/*
 * Judges reachability from the interface list alone, without sending anything, so true does not
 * promise that a server answers.
 */
#include "platform/NetworkReachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdlib>
#include <cstring>

#include "engine/base/Log.h"

namespace {

bool routable(const sockaddr* address) {
  // getifaddrs gives a null address for an interface entry that has none.
  if (!address) return false;
  if (address->sa_family == AF_INET) return true;
  if (address->sa_family == AF_INET6) {
    const auto* v6 = reinterpret_cast<const sockaddr_in6*>(address);
    return !IN6_IS_ADDR_LINKLOCAL(&v6->sin6_addr) && !IN6_IS_ADDR_LOOPBACK(&v6->sin6_addr);
  }
  return false;
}

}  // namespace

bool SystemNetworkReachability::reachable() {
  // Only the exact text 1 counts; with another value the real check still runs.
  if (const char* offline = std::getenv("PANQUETTE_OFFLINE"); offline && std::strcmp(offline, "1") == 0) {
    return false;
  }
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) {
    engine::logError("network check: the interface list cannot be read (", std::strerror(errno), ")");
    return false;
  }
  bool found = false;
  // The list can hold several entries for one interface, one per address; the first match ends the
  // loop.
  for (const ifaddrs* entry = list; entry && !found; entry = entry->ifa_next) {
    const unsigned flags = entry->ifa_flags;
    found = (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK) && routable(entry->ifa_addr);
  }
  freeifaddrs(list);
  return found;
}
