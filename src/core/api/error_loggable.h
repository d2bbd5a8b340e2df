#pragma once

#include <string>

namespace Kolvane {

// Describes itself for an error log, in several lines.
class IErrorLoggable {
 public:
  virtual ~IErrorLoggable() = default;
  virtual std::string ClassLogableInfo() const = 0;
};

}  // namespace Kolvane
