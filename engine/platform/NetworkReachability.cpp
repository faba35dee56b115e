/*
 * Answers whether the device has a usable network. An override wins; otherwise the platform is
 * asked again on every call, through the browser's online flag or the system's interface list.
 */
#include "engine/platform/NetworkReachability.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>
#endif

namespace Engine::Network {

namespace {
std::optional<NetworkReachability> g_override;

#ifdef __EMSCRIPTEN__
// The page sees no interfaces: the browser's own view of the network stands in.
bool HasOutsideInterface() {
  return EM_ASM_INT({ return navigator.onLine ? 1 : 0; }) != 0;
}
#else
bool HasOutsideInterface() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool found = false;
  for (ifaddrs* a = list; a != nullptr && !found; a = a->ifa_next) {
    if (a->ifa_addr == nullptr) continue;
    const int family = a->ifa_addr->sa_family;
    if (family != AF_INET && family != AF_INET6) continue;
    const unsigned flags = a->ifa_flags;
    found = (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
  }
  // A successful getifaddrs hands over a list that has to be freed here, so the loop ends through
  // its condition instead of returning early.
  freeifaddrs(list);
  return found;
}
#endif
}  // namespace

NetworkReachability InternetReachability() {
  if (g_override) return *g_override;
  // Mobile data is not told apart here: the carrier value can only come from the override.
  return HasOutsideInterface() ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

void SetReachabilityOverride(std::optional<NetworkReachability> reachability) { g_override = reachability; }

}  // namespace Engine::Network
