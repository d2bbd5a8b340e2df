#pragma once

#include <string>

#include "core/api/service_container.h"

namespace Kolvane {

// Samples the player's potatoes, land and force limit during a tournament run, so that the server has a trace of how
// its score came about.
class IUserRecord : public ISystemService {
 public:
  // "P,1000,1020,...L,1,1,...T,200,200,...", with 0 for the samples not yet taken. Only in a tournament.
  virtual std::string GetTotalRecord() const = 0;
};

class UserRecordSystemContainer final : public SystemContainer<IUserRecord> {
  Shared<IUserRecord> CreateNewSystem() override;
};

}  // namespace Kolvane
