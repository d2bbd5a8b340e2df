#pragma once

#include <vector>

#include "core/api/service_container.h"
#include "special_events/api/blight_doctors.h"

namespace Kolvane {

// What a doctor of one kind is made from.
struct DoctorTemplate {
  Shared<BlightDoctorPersonality> personality;
  Shared<WandererCallbacks> callbacks;
};

// From assets/data/wanderers/doctors.toml, in the order of their IDs, which run from 1 without a gap.
std::vector<DoctorTemplate> LoadDoctorTemplates();

class BlightDoctorSystemContainer final : public SystemContainer<IBlightDoctorSystem> {
 public:
  std::vector<DoctorTemplate> doctorTemplates;

 private:
  Shared<IBlightDoctorSystem> CreateNewSystem() override;
};

}  // namespace Kolvane
