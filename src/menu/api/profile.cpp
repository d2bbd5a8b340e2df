#include "menu/api/profile.h"

#include <algorithm>

#include "menu/profile/payments.h"
#include "menu/profile/profile_controller.h"
#include "platform/base/containers.h"
#include "platform/base/date_time.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/serialization/field_list.h"
#include "platform/services/guid.h"
#include "platform/storage/preferences.h"

namespace Kolvane {

KOLVANE_SAVED_ENUM(PremiumItemTypes, "Kolvane.PremiumItemTypes")
KOLVANE_FIELDS(EncryptedData::PremiumCustomizationItem, "Kolvane.EncryptedData+PremiumCustomizationItem", itemType,
               itemID)
KOLVANE_FIELDS(EncryptedData::SkillsProgress, "Kolvane.EncryptedData+SkillsProgress", skillLevel, skillType)
KOLVANE_FIELDS(EncryptedData::IncidentStatus, "Kolvane.EncryptedData+IncidentStatus", incidentName, unlocked)
KOLVANE_FIELDS(EncryptedData::GreatestVictoryPoints, "Kolvane.EncryptedData+GreatestVictoryPoints", difficulty,
               gameMode, score)
KOLVANE_FIELDS(EncryptedData, "Kolvane.EncryptedData", prestige, goldChips, gemDust, espirit, heideniere, amyloplast,
               lamiid, alata, macdawnhald, phytophthora, andean, warba, OwnedCustomizationItems, SkillsUnlocked,
               IncidentsUnlocked, commonLootboxSave, rareLootboxSave, legendaryLootboxSave, greatestVictoryPoints,
               paidCampaigns, paidPayments, timesKept)
KOLVANE_FIELDS(PaymentKey, "Kolvane.PaymentKey", name, campaign)

namespace {

template <class T>
std::vector<T>& Made(EncryptedData::List<T>& list) {
  return list ? *list : list.emplace();
}

template <class T, class Key>
T* FindBy(EncryptedData::List<T>& list, Key T::*field, Key key) {
  for (T& entry : Made(list)) {
    if (entry.*field == key) return &entry;
  }
  return nullptr;
}

// The pair's row, which is added with `firstScore` when there is none.
EncryptedData::GreatestVictoryPoints& RowOf(EncryptedData& profile, Difficulty difficulty, GameModes gameMode,
                                            int firstScore) {
  auto& rows = Made(profile.greatestVictoryPoints);
  for (const auto& row : rows) {
    if (row && row->difficulty == difficulty && row->gameMode == gameMode) return *row;
  }
  return *rows.emplace_back(MakeShared<EncryptedData::GreatestVictoryPoints>(
      EncryptedData::GreatestVictoryPoints{difficulty, gameMode, firstScore}));
}

}  // namespace

void EncryptedData::AddOwnedCustomizationItem(PremiumCustomizationItem item) {
  Made(OwnedCustomizationItems).push_back(std::move(item));
}

bool EncryptedData::ContainsCustomizationItem(PremiumItemTypes itemType, std::string_view itemID) {
  return Contains(Made(OwnedCustomizationItems), PremiumCustomizationItem{itemType, std::string(itemID)});
}

void EncryptedData::ClearCustomizations() { OwnedCustomizationItems.emplace(); }

Dictionary<PremiumItemTypes, int> EncryptedData::OwnedItemCount() {
  Dictionary<PremiumItemTypes, int> counts;
  for (PremiumItemTypes kind : EnumValues<PremiumItemTypes>()) counts.Add(kind, 0);
  for (const PremiumCustomizationItem& item : Made(OwnedCustomizationItems)) ++counts[item.itemType];
  return counts;
}

std::vector<PremiumCustomizationItem> EncryptedData::FetchListOfOwnedItems() { return Made(OwnedCustomizationItems); }

void EncryptedData::AddSkillLevel(SkillType skillType) {
  if (SkillsProgress* skill = FindBy(SkillsUnlocked, &SkillsProgress::skillType, skillType)) {
    ++skill->skillLevel;
  } else {
    SkillsUnlocked->push_back({1, skillType});
  }
}

int EncryptedData::SkillLevel(SkillType skillType) {
  const SkillsProgress* skill = FindBy(SkillsUnlocked, &SkillsProgress::skillType, skillType);
  return skill ? skill->skillLevel : 0;
}

Dictionary<SkillType, int> EncryptedData::AllSkillLevels() {
  Dictionary<SkillType, int> levels;
  for (const SkillsProgress& skill : Made(SkillsUnlocked)) levels[skill.skillType] = skill.skillLevel;
  return levels;
}

void EncryptedData::ClearSkills() { SkillsUnlocked.emplace(); }

int EncryptedData::SkillCount() { return Count(Made(SkillsUnlocked)); }

int EncryptedData::TotalSkillLevelNumber() {
  int total = 0;
  for (const SkillsProgress& skill : Made(SkillsUnlocked)) total += skill.skillLevel;
  return total;
}

bool EncryptedData::IncidentIsUnlocked(IncidentType incident) {
  const IncidentStatus* status = FindBy(IncidentsUnlocked, &IncidentStatus::incidentName, incident);
  return status && status->unlocked;
}

void EncryptedData::SetIncidentStatus(IncidentType incident, bool unlocked) {
  if (IncidentStatus* status = FindBy(IncidentsUnlocked, &IncidentStatus::incidentName, incident)) {
    status->unlocked = unlocked;
  } else {
    IncidentsUnlocked->push_back({incident, unlocked});
  }
}

std::vector<IncidentType> EncryptedData::GetUnlockedIncidents() {
  std::vector<IncidentType> incidents;
  for (const IncidentStatus& status : Made(IncidentsUnlocked)) incidents.push_back(status.incidentName);
  return incidents;
}

void EncryptedData::RemoveAllIncidents() { IncidentsUnlocked.emplace(); }

int EncryptedData::GetGreatestVictoryPoint(Difficulty difficulty, GameModes gameMode) {
  return RowOf(*this, difficulty, gameMode, 0).score;
}

void EncryptedData::SetGreatestVictoryPoint(Difficulty difficulty, GameModes gameMode, int score) {
  int& best = RowOf(*this, difficulty, gameMode, score).score;
  best = std::max(best, score);
}

bool EncryptedData::WasPaidFor(std::string_view campaign) { return Contains(Made(paidCampaigns), campaign); }

void EncryptedData::NotePaidFor(std::string campaign) { Made(paidCampaigns).push_back(std::move(campaign)); }

bool EncryptedData::Holds(const PaymentKey& key) {
  return Contains(Made(key.campaign ? paidCampaigns : paidPayments), key.name);
}

void EncryptedData::NoteHeld(const PaymentKey& key) {
  if (!Holds(key)) Made(key.campaign ? paidCampaigns : paidPayments).push_back(key.name);
}

// The clock tells apart the payments of one machine, and the host's random source those of two.
PaymentKey PaymentKey::Fresh(std::string_view what) {
  return {Format("{0} {1} {2}", what, ToText(DateTime::UtcNow(), "yyyy-MM-dd HH:mm:ss"), NewGuid())};
}

bool KeepPayment(const PaymentKey& key) {
  return Guard("Keeping a payment", [&key] { GetController<IHandleEncryptedData>().Keep(key); });
}

std::optional<std::string> WhyPurchasesWait() {
  if (!GetController<IHandleEncryptedData>().StandsIn()) return std::nullopt;
  return Format("{0} cannot be read, so nothing can be bought or claimed until it can.", kProfileFileName);
}

std::optional<std::string> WhyClaimsWait() {
  if (const std::optional<std::string> unread = Preferences::unreadFile()) {
    return Format("{0} cannot be read, so no reward can be claimed until it can.", *unread);
  }
  return WhyPurchasesWait();
}

bool CampaignWasPaid(std::string_view campaign) {
  if (campaign.empty()) return false;
  const PaymentKey key = PaymentKey::ForCampaign(std::string(campaign));
  return Profile().Holds(key) || IsDue(key);
}

}  // namespace Kolvane
