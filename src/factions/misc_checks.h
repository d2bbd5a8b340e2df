#pragma once

#include <vector>

#include "core/api/checks.h"
#include "core/api/service_container.h"

// The campaign's small, independent rules. A new one is a class here and an entry in InstallMiscChecks.
namespace Kolvane {

class MiscCheckContainer {
 public:
  virtual ~MiscCheckContainer() = default;
};

// `CreateCheck` hands the rule to the clock.
template <class Check>
class MiscCheck : public MiscCheckContainer {
 public:
  virtual Shared<Check> CreateCheck() = 0;
};
using MiscSecondCheck = MiscCheck<GenericSecondCheck>;
using MiscMinuteCheck = MiscCheck<GenericMinuteCheck>;

using MiscCheckList = std::vector<Shared<MiscCheckContainer>>;

class IMiscCheckInitializationSystem : public ISystemService {};

class MiscCheckSystemContainer final : public SystemContainer<IMiscCheckInitializationSystem> {
 public:
  MiscCheckList MiscellaneousChecks;  // they run in this order

 private:
  Shared<IMiscCheckInitializationSystem> CreateNewSystem() override;
};

// ---- Bookkeeping

// Saves every fifth day.
struct MiscAutoSaveCheck final : MiscMinuteCheck {
  Shared<GenericMinuteCheck> CreateCheck() override;
};

struct MiscAchievementCheck final : MiscMinuteCheck {
  Shared<GenericMinuteCheck> CreateCheck() override;
};

// Salt moves by each faction's gain, and the revolt of a faction without any fades.
struct RevoltCheck final : MiscMinuteCheck {
  Shared<GenericMinuteCheck> CreateCheck() override;
};

// Counts the modifiers' days down. One of N days goes at the day change after the Nth.
struct DailyFactionModifierCheck final : MiscMinuteCheck {
  Shared<GenericMinuteCheck> CreateCheck() override;
};

// Has nothing to do: FactionOverarchingData::TotalSaltiness is worked out whenever it is read.
struct SaltinessTotalCheck final : MiscMinuteCheck {
  Shared<GenericMinuteCheck> CreateCheck() override;
};

// ---- Events without a decision tree

// A rich, learned and very salty faction demands a ransom.
struct AIPotomicBombCheck final : MiscMinuteCheck {
  Shared<GenericMinuteCheck> CreateCheck() override;
};

// The other factions grow bold while the player does not attack.
struct MiscSenseWeaknessEventCheck final : MiscMinuteCheck {
  Shared<GenericMinuteCheck> CreateCheck() override;
};

struct RepeatableEventsOne final : MiscMinuteCheck {
  Shared<GenericMinuteCheck> CreateCheck() override;
};

// Nudges a very high or very low happiness back.
struct HappinessBalanceEventChecks final : MiscSecondCheck {
  Shared<GenericSecondCheck> CreateCheck() override;
};

// Too many administration centres or manufactories cost potatoes.
struct MiscBuildingInbalanceCheck final : MiscSecondCheck {
  Shared<GenericSecondCheck> CreateCheck() override;
};

struct RepeatableEventsTwo final : MiscSecondCheck {
  Shared<GenericSecondCheck> CreateCheck() override;
};

}  // namespace Kolvane
