#pragma once

namespace Kolvane {

// Whether the device is on any network at all, which does not promise that a server answers. Provided by the host.
bool InternetIsReachable();

}  // namespace Kolvane
