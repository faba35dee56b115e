#pragma once
// Whether the device has a network that could reach the internet, as the platform sees it:
// an interface that is up, running and not the loopback, with an address. It says nothing of
// whether a server answers (the connectivity probe finds that out).

#include <optional>

namespace Engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

namespace Network {
NetworkReachability InternetReachability();
// Tests and the host can fix the answer; nullopt goes back to asking the platform.
void SetReachabilityOverride(std::optional<NetworkReachability> reachability);
}  // namespace Network

}  // namespace Engine
