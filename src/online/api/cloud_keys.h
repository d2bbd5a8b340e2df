#pragma once

#include <string>

#include "core/api/service.h"

namespace Kolvane {

// Named values with built-in defaults, which the game's web server may replace once, at launch.
class IControlCloudKeys : public IControllerService {
 public:
  // The value's text form. An unknown key is a `KeyNotFoundError`.
  virtual std::string GetObjectFromKey(const std::string& key) const = 0;
  // True once the server's values have been applied.
  virtual bool DataRecieved() const = 0;
};

}  // namespace Kolvane
