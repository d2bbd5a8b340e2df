/*
 * Judges the internet reachable when some running interface other than the loopback has an IPv4 or
 * IPv6 address, without sending anything; failing to list the interfaces counts as unreachable.
 */
#include "platform/net/reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace Kolvane {

bool InternetIsReachable() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return false;
  bool reachable = false;
  for (const ifaddrs* one = interfaces; one; one = one->ifa_next) {
    const bool hasAddress =
        one->ifa_addr && (one->ifa_addr->sa_family == AF_INET || one->ifa_addr->sa_family == AF_INET6);
    reachable |= hasAddress && (one->ifa_flags & IFF_RUNNING) && !(one->ifa_flags & IFF_LOOPBACK);
  }
  freeifaddrs(interfaces);
  return reachable;
}

}  // namespace Kolvane
