#pragma once

namespace Kolvane {

// Marks the thirteen records of a campaign, which `GetData` hands out.
class IDataReturnable {
 public:
  virtual ~IDataReturnable() = default;
};

}  // namespace Kolvane
