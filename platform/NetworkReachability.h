#pragma once

#include <optional>

// Whether the device can reach a network. The world may hold one as a service (tests set a fixed
// answer); without one the game asks the system.
class NetworkReachability {
 public:
  virtual ~NetworkReachability() = default;
  virtual bool reachable() = 0;
};

// Asks the system: true when some interface other than loopback is up and running with an IPv4
// address or a routable IPv6 one (a link-local address alone reaches nothing). PANQUETTE_OFFLINE=1
// in the environment answers false, for trying the no-network paths by hand.
class SystemNetworkReachability final : public NetworkReachability {
 public:
  bool reachable() override;
};

// A fixed answer the owner changes at will (tests, headless runs).
class FixedNetworkReachability final : public NetworkReachability {
 public:
  explicit FixedNetworkReachability(bool reachable = true) : reachable_(reachable) {}
  bool reachable() override { return reachable_; }
  void set(bool reachable) { reachable_ = reachable; }

 private:
  bool reachable_;
};
