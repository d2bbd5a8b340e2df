#pragma once

#include <string>
#include <vector>

namespace Kolvane {

// Holds the running campaign's totals, lists and flags against its map and its running jobs.
class Invariants {
 public:
  // A sentence for each disagreement.
  std::vector<std::string> Broken();

 private:
  void CheckDevelopment(std::vector<std::string>& faults);

  // As of the last check.
  float developmentSaved_ = 0;
  bool pricesDiffered_ = false;
};

}  // namespace Kolvane
