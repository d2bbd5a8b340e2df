// The eleven deities. A constructor must change nothing, since loading a save runs it too.
#include "capital/deities.h"

#include <algorithm>
#include <cstdlib>

#include "ai/api/intatergence_data.h"
#include "construction/api/building_data.h"
#include "core/api/audio_helper.h"
#include "core/api/checks.h"
#include "core/api/data_handler.h"
#include "core/api/happiness_data.h"
#include "core/api/offhand_routine_script.h"
#include "core/api/sacrifice_data.h"
#include "core/api/world_data.h"
#include "factions/api/faction_data.h"
#include "factions/api/policies.h"
#include "factions/api/policy_data.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "military/api/military_data.h"
#include "notifications/api/notify.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/serialization/field_list.h"
#include "research/api/research.h"
#include "special_events/api/blight.h"

namespace Kolvane {
namespace {

// Effects are multiplied by one of these, so the same line of code gives an amount and later takes
// exactly that amount back.
constexpr int kGive = 1;
constexpr int kTakeBack = -1;

// While ChangeEffect runs, this is still the tier before the change.
int CommittedTier() { return GetData<SacrificeData>().sacrificeTier; }
FactionOverarchingData& AllFactions() { return GetData<FactionOverarchingData>(); }

void AddBuilder(int sign) {
  if (sign > 0) {
    GetData<BuildingData>().AddExtraBuilder();
  } else {
    GetData<BuildingData>().RemoveBuilderSlot();
  }
}

// A deity that takes the old tier's effects back before it gives the new one's.
class TieredDeity : public DeityClass {
 public:
  // Going from tier 3 to tier 1 takes back parts 1, 2 and 3 and then gives part 1 again. Without
  // the early return, the same tier would be taken back and given anew, with its logs and one-time
  // steps.
  void ChangeEffect(int level) override {
    if (level == previousLevel_) {
      Log::Info("The tier is the same as before, so nothing changes.");
      return;
    }
    ApplyTier(previousLevel_, kTakeBack);
    ApplyTier(level, kGive);
    previousLevel_ = level;
  }
  // Applies nothing: the effects are already in the loaded records, and giving them again would
  // double them. Only the tier to take back next time is set.
  void LoadDeity() override { previousLevel_ = CommittedTier(); }
  void ListFields(FieldList& fields);

 private:
  // What this tier adds to those beneath it. `sign` is kGive or kTakeBack.
  virtual void ApplyPart(int tier, int sign) = 0;
  // Tiers stack: level 3 applies parts 1, 2 and 3, and level 0 applies none. A level above the
  // highest tier counts as the highest.
  virtual void ApplyTier(int level, int sign) {
    for (int tier = 1; tier <= std::min(level, kSacrificeTiers); ++tier) ApplyPart(tier, sign);
  }

  // Starts at 0 although a new record stands at tier 1. Otherwise the first ChangeEffect(1) would
  // look like no change and give nothing.
  int previousLevel_ = 0;
};

// A research point in a random tree every few days.
class KennebecClass final : public DeityClass {
 public:
  static int DaysRequiredCalc(int level) { return level == 3 ? 1 : level == 2 ? 3 : 5; }
  void KennebecEffects(int level) { daysRequired_ = DaysRequiredCalc(level); }

  // Changes only the interval; the days already counted stay. After 4 days at tier 1, a switch to
  // tier 2 brings the point on the next day, since 5 is at least 3.
  void ChangeEffect(int level) override { KennebecEffects(level); }
  void FirstDeityInitialization() override { LoadDeity(); }
  void LoadDeity() override {
    // DeityInfo must already hold this deity, because the check takes its pointer from there and
    // not from `this`.
    StartCheck<KennebecMinuteCheck>(GetData<SacrificeData>().DeityInfo.As<KennebecClass>());
    Log::Info("Kennebec timer started at days required: {0}.", daysRequired_);
  }
  void ListFields(FieldList& fields);

 private:
  class KennebecMinuteCheck final : public MinuteCheck {
   public:
    explicit KennebecMinuteCheck(Shared<KennebecClass> deity) : deityClass_(std::move(deity)) {}
    void DoCheck() override { deityClass_->PassDay(); }

   private:
    // Shared, so the deity lives at least as long as the check that calls it.
    Shared<KennebecClass> deityClass_;
  };

  void PassDay() {
    if (++daysPassed_ < daysRequired_) return;
    // The upper bound is excluded, so one of the first three trees is drawn.
    GetSystem<IResearchMaster>().AddPoints(static_cast<ResearchTree>(Random::Range(0, 3)), 1);
    Sounds().PlayResearchBubblesSound();
    daysPassed_ = 0;
  }

  int daysRequired_ = 5;
  int daysPassed_ = 0;
};

// Tier 1 strengthens the Russet infantry value infAP, tier 2 raises aggressiveExpansionLoss and
// tier 3 adds to the health of all Russet troops. Each tier keeps those below it.
class EspiritClass final : public TieredDeity {
  void ApplyPart(int tier, int sign) override {
    if (tier == 1) {
      FactionOf(Factions::Russet).infAP += 0.15 * sign;
      Log::Info(sign == kGive ? "Espirit effect is now given." : "Espirit effect is taken away.");
    }
    if (tier == 2) GetData<HappinessData>().aggressiveExpansionLoss += 2 * sign;
    if (tier == 3) AllFactions().addAllHealth(Factions::Russet, 0.3 * sign);
  }
};

// Richer harvests. The tiers do not stack.
class HeideniereClass final : public DeityClass {
 public:
  void ChangeEffect(int level) override {
    static constexpr std::array kFarmBonus = {10, 50, 150};
    if (level < 1 || level > kSacrificeTiers) return;
    // Adds only the difference to what this deity gave before, so that bonuses from elsewhere
    // stay. Going from tier 2 to tier 3 adds 150 - 50 = 100.
    GetData<BuildingData>().FarmAddition += kFarmBonus[level - 1] - HeideniereAddition_;
    HeideniereAddition_ = kFarmBonus[level - 1];
  }
  void LoadDeity() override { Log::Info("Heideniere loaded"); }
  void ListFields(FieldList& fields);

 private:
  // This deity's present share of FarmAddition. It is saved, because after loading the next change
  // needs it to work out the difference.
  int HeideniereAddition_ = 0;
};

class DejimaClass final : public TieredDeity {
 public:
  // Tier 1 at the start of the campaign gives a policy slot for good: ApplyPart has no part for
  // tier 1, so nothing takes it back. previousLevel_ stays 0 on this path, which does no harm for
  // the same reason.
  void ChangeEffect(int level) override {
    const bool campaignBegins = DataReference::Day() == 0 && DataReference::Sec() == 60;
    if (campaignBegins && level == 1) {
      GetData<PolicyDataClass>().availablePolicySlots += 1;
    } else {
      TieredDeity::ChangeEffect(level);
    }
  }

 private:
  void ApplyPart(int tier, int sign) override {
    if (tier == 2) AddPolicyChoices(sign);
    if (tier != 3) return;
    // The sign is turned round, since the gift is a decrease: giving lowers each faction's gain by
    // 2, taking back raises it by 2.
    FactionTable().ForEachNonRussetOriginalFaction(
        [sign](Factions, FactionData& faction) { faction.RevoltProgressGain -= 2 * sign; });
  }

  static void AddPolicyChoices(int sign) {
    auto& policies = GetData<PolicyDataClass>();
    policies.policyChoices += 2 * sign;
    // Taking back only lowers the number of choices. New policies are looked for only after it has
    // risen.
    if (sign != kGive) return;
    GetSystem<IPolicySystem>().FindNewPolicies(policies.PoliciesToCurrentlyChooseFrom, policies.policyChoices);
  }
};

// Tier 1 makes development cheaper, and tiers 2 and 3 bring one builder each, so tier 3 has two
// more builders in all.
class AmyloplastClass final : public TieredDeity {
  void ApplyPart(int tier, int sign) override {
    if (tier == 1) {
      GetData<BuildingData>().devReduction += 0.08 * sign;
    } else {
      AddBuilder(sign);
    }
  }
};

// Runs at every tier and asks for the tier each time, so a change of tier need not start or stop
// it. Ten days at tier 3 add 0.5 to the sacrifice percentage and 100 prestige.
class LamiiadDayPassEffectsCheck final : public MinuteCheck {
  void DoCheck() override {
    if (CommittedTier() != 3) return;
    GetData<SacrificeData>().sacrificePercentageIncrease += 0.05;
    GetData<WorldData>().localPrestige += 10;
  }
};

// A burden at the first tier, and prestige at a rising price at the third.
class LamiiadClass final : public DeityClass {
 public:
  static constexpr int kBurden = 50;

  // A new record already stands at tier 1, so the first ChangeEffect takes this burden back before it lays it on.
  void FirstDeityInitialization() override {
    GetData<SacrificeData>().extraSacrifice += kBurden;
    LoadDeity();
  }
  // Works from the tier on record, which is still the old one. A new campaign starts with a burden
  // of 50; ChangeEffect(1) takes off 50 and adds 50, and a later ChangeEffect(2) leaves 0.
  void ChangeEffect(int level) override {
    if (CommittedTier() == 1) GetData<SacrificeData>().extraSacrifice -= kBurden;
    if (level == 1) GetData<SacrificeData>().extraSacrifice += kBurden;
  }
  // The burden is not laid on again here, since extraSacrifice already contains it.
  void LoadDeity() override { StartCheck<LamiiadDayPassEffectsCheck>(); }
};

// Annexation by diplomacy in place of war.
class AlataClass final : public TieredDeity {
  struct Part {
    int attackRequirement;
    int secondsSaved;
    int roll;
  };

  void ApplyPart(int tier, int sign) override {
    // The parts add up: at tier 3 the attack requirement is 60 + 40 + 20 = 120 higher, diplomatic
    // missions are 30 + 45 + 90 = 165 seconds shorter, and the chance increase is 3.
    static constexpr std::array<Part, kSacrificeTiers> kParts = {{{60, 30, 0}, {40, 45, 1}, {20, 90, 2}}};
    const Part& part = kParts.at(tier - 1);
    auto& espionage = GetData<IntatergenceData>();
    // Set whichever way the sign goes, so a change of tier never closes diplomacy.
    espionage.Diplomacy = true;
    espionage.staticTime[SpyMission::kDiplomatic] -= part.secondsSaved * sign;
    espionage.diplomacyChanceIncrease += part.roll * sign;
    GetData<HappinessData>().happiness_attack_requirement += part.attackRequirement * sign;
  }
};

class MacDawnhaldClass final : public TieredDeity {
 public:
  // Armed once, when the campaign gets its deity; LoadDeity does not arm it again.
  void FirstDeityInitialization() override { ArmTree("Macdawnhald Event Start"); }

 private:
  void ApplyPart(int tier, int sign) override {
    // The price of this deity. As the tiers stack, it is still paid at tiers 2 and 3, which add
    // health and then attack.
    if (tier == 1) GetData<SacrificeData>().sacrificePercentageIncrease += 5.0 * sign;
    if (tier == 1 && sign == kGive) Log::Info("MacDawnhald effect is now given.");
    if (tier == 2) AllFactions().addAllHealth(Factions::Russet, 0.5 * sign);
    if (tier == 3) AllFactions().addAllAttack(Factions::Russet, 0.5 * sign);
  }
};

class PhytophthoraCheck final : public MinuteCheck {
  void DoCheck() override {
    if (CommittedTier() != 3) return;
    const auto blighted = std::ranges::count_if(AllLand(), [](const auto& province) { return province->IsBlighted(); });
    // Four blighted provinces give 200 potatoes a day, and none give 0.
    const int potatoes = 50 * static_cast<int>(blighted);
    Log::Info("Giving {0} potatoes for phytophthora", potatoes);
    DataReference::AddPlayerPotatoes(potatoes);
  }
};

// The blight's own deity. The tiers do not stack.
class PhytophthoraClass final : public TieredDeity {
 public:
  // Does not call LoadDeity, which would set previousLevel_ to the record's tier 1 and so make the
  // first ChangeEffect(1) do nothing.
  void FirstDeityInitialization() override {
    Log::Info("photophthora initialized");
    StartCheck<PhytophthoraCheck>();
  }
  void LoadDeity() override {
    TieredDeity::LoadDeity();
    StartCheck<PhytophthoraCheck>();
  }

 private:
  // Passes on the one tier instead of the sum up to it. Going from tier 2 to tier 3 therefore
  // takes back the 70 compost, and tier 3 brings only the daily potatoes of PhytophthoraCheck.
  void ApplyTier(int level, int sign) override { ApplyPart(level, sign); }

  void ApplyPart(int tier, int sign) override {
    if (tier == 2) GetData<BuildingData>().CompostAddition += 70 * sign;
    // What follows is never taken back: compost centers stay allowed, and the capital keeps its
    // blight.
    if (tier != 1 || sign != kGive) return;
    GetData<BuildingData>().compostCenterAllowed = true;
    if (!CapitalProvince().IsBlighted()) OffhandRoutineScript::Instance->StartRoutine(InfectCapital());
  }

  // Only once the clock runs: as a campaign is created, the blight's service has not started yet.
  static Routine InfectCapital() {
    // Remembers the second at launch and waits until the clock is more than 2 away from it, in
    // either direction: from 60, it goes on at 57.
    auto clockMoved = Until([launch = DataReference::Sec()] { return std::abs(DataReference::Sec() - launch) > 2; });
    co_await clockMoved;
    GetSystem<IBlightSystem>().AddBlightToTile(CapitalProvince());
  }
};

// The third tier's effect comes with each exploitation of development.
class AndeanClass final : public TieredDeity {
  // Tier 1 is a burden of 30 more seconds on each Russet build time, and tier 2 raises the yield
  // of exploiting development by 500.
  void ApplyPart(int tier, int sign) override {
    auto& building = GetData<BuildingData>();
    if (tier == 2) building.exploitDevelopmentRate += 500 * sign;
    if (tier != 1) return;
    for (std::vector<int>& family : building.russetBuildTime) {
      for (int& seconds : family) seconds += 30 * sign;
    }
  }
};

class WarbaClass final : public TieredDeity {
  void ApplyPart(int tier, int sign) override {
    if (tier == 1) {
      // The sign is turned round: tier 1 costs a builder, and taking it back returns one.
      AddBuilder(-sign);
      if (sign == kGive) DataReference::AddPlayerPotatoes(2000);
      GetData<MilitaryData>().forceLimitAddBonus += 500 * sign;
    }
    if (tier == 2) GetData<MilitaryData>().looting += 300.0 * sign;
    if (tier == 3) AllFactions().addAllAttack(Factions::Russet, 1.0 * sign);
  }
};

// The tiered deities below add no fields of their own; the last applied tier is all that they save
// besides the base class's numbers.
KOLVANE_SUBCLASS_FIELDS(TieredDeity, DeityClass, "Kolvane.Sacrifice.Deities.TieredDeity", previousLevel_)
KOLVANE_SUBCLASS_FIELDS(KennebecClass, DeityClass, "Kolvane.Sacrifice.Deities.KennebecClass", daysRequired_,
                        daysPassed_)
KOLVANE_SUBCLASS(EspiritClass, TieredDeity, "Kolvane.Sacrifice.Deities.EspiritClass")
KOLVANE_SUBCLASS_FIELDS(HeideniereClass, DeityClass, "Kolvane.Sacrifice.Deities.HeideniereClass", HeideniereAddition_)
KOLVANE_SUBCLASS(DejimaClass, TieredDeity, "Kolvane.Sacrifice.Deities.DejimaClass")
KOLVANE_SUBCLASS(AmyloplastClass, TieredDeity, "Kolvane.Sacrifice.Deities.AmyloplastClass")
KOLVANE_SUBCLASS(LamiiadClass, DeityClass, "Kolvane.Sacrifice.Deities.LamiiadClass")
KOLVANE_SUBCLASS(AlataClass, TieredDeity, "Kolvane.Sacrifice.Deities.AlataClass")
KOLVANE_SUBCLASS(MacDawnhaldClass, TieredDeity, "Kolvane.Sacrifice.Deities.MacDawnhaldClass")
KOLVANE_SUBCLASS(PhytophthoraClass, TieredDeity, "Kolvane.Sacrifice.Deities.PhytophthoraClass")
KOLVANE_SUBCLASS(AndeanClass, TieredDeity, "Kolvane.Sacrifice.Deities.AndeanClass")
KOLVANE_SUBCLASS(WarbaClass, TieredDeity, "Kolvane.Sacrifice.Deities.WarbaClass")

}  // namespace

// Only creates the deity. Its effects come later, through FirstDeityInitialization and
// ChangeEffect in a new campaign, or are already in the records of a loaded one. A new deity needs
// its own case here, or it becomes Kennebec.
Shared<DeityClass> MakeDeity(int deityCode) {
  switch (static_cast<Deities>(deityCode)) {
    case Deities::Espirit:
      return MakeShared<EspiritClass>();
    case Deities::Heideniere:
      return MakeShared<HeideniereClass>();
    case Deities::Dejima:
      return MakeShared<DejimaClass>();
    case Deities::Amyloplast:
      return MakeShared<AmyloplastClass>();
    case Deities::Lamiiad:
      return MakeShared<LamiiadClass>();
    case Deities::Alata:
      return MakeShared<AlataClass>();
    case Deities::MacDawnhald:
      return MakeShared<MacDawnhaldClass>();
    case Deities::Phytophthora:
      return MakeShared<PhytophthoraClass>();
    case Deities::Andean:
      return MakeShared<AndeanClass>();
    case Deities::Warba:
      return MakeShared<WarbaClass>();
    // Serves Kennebec itself and also codes that name no deity, in agreement with CampaignDeity.
    default:
      return MakeShared<KennebecClass>();
  }
}

Deities CampaignDeity() {
  const int code = GetData<SacrificeData>().deityCode;
  // Relies on Warba being the last in the enum; a deity added after it would be reported as
  // Kennebec until this bound moves. A code of -1 or 11 gives Kennebec.
  return code >= 0 && code <= ToInt(Deities::Warba) ? static_cast<Deities>(code) : Deities::Kennebec;
}

}  // namespace Kolvane
