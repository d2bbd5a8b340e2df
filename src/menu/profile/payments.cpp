/*
 * Records what a payment changed in a profile, replays that change on another profile, and keeps
 * the payments still due in the preferences. Difference boils two profiles down to a third that
 * holds the change, and Apply adds such a change to a profile. The list of payments due is read
 * and written whole, as one serialized record in hexadecimal digits. TakeUpEarlierRecords turns
 * older preferences into entries of the same list. It alone saves the preferences; the other
 * functions leave that to their caller.
 */
#include "menu/profile/payments.h"

#include <algorithm>
#include <charconv>
#include <climits>

#include "platform/base/containers.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/serialization/field_list.h"
#include "platform/serialization/serializer.h"
#include "platform/storage/preferences.h"

namespace Kolvane {

KOLVANE_FIELDS(Payment, "Kolvane.Payment", key, adds)

KOLVANE_FIELDS(DuePayments, "Kolvane.DuePayments", payments)

namespace {

using Items = std::vector<PremiumCustomizationItem>;
using LootBox = EncryptedData::List<PremiumCustomizationItem> EncryptedData::*;

// Difference and Apply both walk this table, so a flag left out of it would be neither recorded
// nor paid.
constexpr bool EncryptedData::*kDeities[] = {
    &EncryptedData::espirit,      &EncryptedData::heideniere, &EncryptedData::amyloplast,
    &EncryptedData::lamiid,       &EncryptedData::alata,      &EncryptedData::macdawnhald,
    &EncryptedData::phytophthora, &EncryptedData::andean,     &EncryptedData::warba};
// These lists are replaced whole by a payment, not merged as the owned items are.
constexpr LootBox kLootBoxes[] = {&EncryptedData::commonLootboxSave, &EncryptedData::rareLootboxSave,
                                  &EncryptedData::legendaryLootboxSave};

// An absent list reads as an empty one. The result is a copy, so changing it leaves the profile as
// it was.
template <class T>
std::vector<T> Listed(const EncryptedData::List<T>& list) {
  return list.value_or(std::vector<T>{});
}

// Held at the ends of the range, which a hostile payment could pass.
void Add(int& to, int64_t by) { to = static_cast<int>(std::clamp<int64_t>(int64_t{to} + by, INT_MIN, INT_MAX)); }

// A skill without a row is at level 0, so Difference counts its whole level as added.
int LevelIn(const EncryptedData& profile, SkillType skill) {
  for (const auto& progress : Listed(profile.SkillsUnlocked)) {
    if (progress.skillType == skill) return progress.skillLevel;
  }
  return 0;
}

bool Unlocked(const EncryptedData& profile, IncidentType incident) {
  return std::ranges::any_of(Listed(profile.IncidentsUnlocked),
                             [&](const auto& status) { return status.incidentName == incident && status.unlocked; });
}

// Nothing when the pair has no row.
std::optional<int> BestIn(const EncryptedData& profile, Difficulty difficulty, GameModes gameMode) {
  // A row may be null and is then passed over; the first row that matches decides.
  for (const auto& row : Listed(profile.greatestVictoryPoints)) {
    if (row && row->difficulty == difficulty && row->gameMode == gameMode) return row->score;
  }
  return std::nullopt;
}

// What `after` lists beyond `before`, each item as often as it is listed more.
Items ItemsBeyond(Items before, const Items& after) {
  // `before` is a copy, because each match is struck from it. With A, B before and A, A, B after,
  // the first A strikes out the one in `before`, the second finds none and is added, and B is
  // matched: the result is one A.
  Items added;
  for (const PremiumCustomizationItem& item : after) {
    const auto found = std::ranges::find(before, item);
    if (found == before.end()) {
      added.push_back(item);
    } else {
      before.erase(found);
    }
  }
  return added;
}

std::vector<std::string> KeysBeyond(const EncryptedData::List<std::string>& before,
                                    const EncryptedData::List<std::string>& after) {
  std::vector<std::string> added;
  for (const std::string& key : Listed(after)) {
    // Unlike items, keys are not counted: one that `before` holds at all is left out, however
    // often `after` lists it.
    if (!Contains(Listed(before), key)) added.push_back(key);
  }
  return added;
}

// The call to AddSkillLevel accounts for one level and has to leave the list present, as the loop
// dereferences it. The loop adds the rest: of 3 levels, one comes from the call and two from the
// loop.
void AddSkillLevels(EncryptedData& profile, SkillType skill, int levels) {
  if (levels <= 0) return;
  profile.AddSkillLevel(skill);
  for (auto& progress : *profile.SkillsUnlocked) {
    if (progress.skillType == skill) Add(progress.skillLevel, levels - 1);
  }
}

std::optional<std::vector<Payment>> Parsed(const std::string& text) {
  std::optional<std::vector<Payment>> payments;
  Guard("Reading the payments due in the preferences", [&] {
    const std::optional<std::string> bytes = FromHex(text);
    // Thrown so that text that is not hexadecimal ends in the same guard as a damaged record.
    // `payments` is assigned last, so either failure leaves it empty.
    if (!bytes) throw SerializationError("They are not written in hexadecimal digits.");
    payments = Deserialize<DuePayments>(*bytes)->payments;
  });
  return payments;
}

}  // namespace

EncryptedData Difference(const EncryptedData& before, const EncryptedData& after) {
  EncryptedData adds;
  // Currencies are signed: going from 50 to 30 gives -20, which Apply takes off again.
  adds.prestige = after.prestige - before.prestige;
  adds.goldChips = after.goldChips - before.goldChips;
  adds.gemDust = after.gemDust - before.gemDust;
  // A flag that was turned off is not recorded, so a payment can grant a deity but not take one
  // away.
  for (bool EncryptedData::*deity : kDeities) adds.*deity = after.*deity && !(before.*deity);
  for (const PremiumCustomizationItem& item :
       ItemsBeyond(Listed(before.OwnedCustomizationItems), Listed(after.OwnedCustomizationItems))) {
    adds.AddOwnedCustomizationItem(item);
  }
  for (const auto& progress : Listed(after.SkillsUnlocked)) {
    const int added = progress.skillLevel - LevelIn(before, progress.skillType);
    if (added <= 0) continue;
    if (!adds.SkillsUnlocked) adds.SkillsUnlocked.emplace();
    // The row holds the levels gained, not the level reached: from 2 to 5 it holds 3, which is
    // what AddSkillLevels expects.
    adds.SkillsUnlocked->push_back({added, progress.skillType});
  }
  for (const auto& status : Listed(after.IncidentsUnlocked)) {
    if (status.unlocked && !Unlocked(before, status.incidentName)) adds.SetIncidentStatus(status.incidentName, true);
  }
  for (LootBox box : kLootBoxes) {
    // A box that was emptied is recorded as a present, empty list, which differs from an absent
    // one: the first makes Apply empty the box, the second makes it leave the box alone.
    if (Listed(after.*box) != Listed(before.*box)) adds.*box = Listed(after.*box);
  }
  for (const auto& row : Listed(after.greatestVictoryPoints)) {
    const std::optional<int> best = row ? BestIn(before, row->difficulty, row->gameMode) : std::nullopt;
    // Scores are carried as they stand, not as increments, and only where the pair had no row or
    // the score beat the old one.
    if (row && (!best || row->score > *best)) adds.SetGreatestVictoryPoint(row->difficulty, row->gameMode, row->score);
  }
  for (std::string& key : KeysBeyond(before.paidCampaigns, after.paidCampaigns)) adds.NotePaidFor(std::move(key));
  for (std::string& key : KeysBeyond(before.paidPayments, after.paidPayments)) {
    adds.NoteHeld({std::move(key), false});
  }
  return adds;
}

// Does not check whether the profile has had the payment. A second call would add the currencies
// and skill levels again, so the caller settles that first, by the key.
void Apply(const Payment& payment, EncryptedData& profile) {
  const EncryptedData& adds = payment.adds;
  // Increments let the payment go to a profile that has changed since: -20 takes one that now
  // holds 100 to 80.
  Add(profile.prestige, adds.prestige);
  Add(profile.goldChips, adds.goldChips);
  Add(profile.gemDust, adds.gemDust);
  for (bool EncryptedData::*deity : kDeities) profile.*deity = profile.*deity || adds.*deity;
  for (const PremiumCustomizationItem& item : Listed(adds.OwnedCustomizationItems)) {
    profile.AddOwnedCustomizationItem(item);
  }
  for (const auto& progress : Listed(adds.SkillsUnlocked)) {
    AddSkillLevels(profile, progress.skillType, progress.skillLevel);
  }
  for (const auto& status : Listed(adds.IncidentsUnlocked)) {
    if (status.unlocked) profile.SetIncidentStatus(status.incidentName, true);
  }
  for (LootBox box : kLootBoxes) {
    if (adds.*box) profile.*box = adds.*box;
  }
  for (const auto& row : Listed(adds.greatestVictoryPoints)) {
    if (row) profile.SetGreatestVictoryPoint(row->difficulty, row->gameMode, row->score);
  }
  for (const std::string& key : Listed(adds.paidCampaigns)) profile.NoteHeld(PaymentKey::ForCampaign(key));
  for (const std::string& key : Listed(adds.paidPayments)) profile.NoteHeld({key, false});
  profile.NoteHeld(payment.key);
}

std::optional<std::vector<Payment>> ReadPaymentsDue() {
  // No record means nothing is due, which is an empty list and not the empty optional of a damaged
  // one.
  if (!Preferences::HasKey(kPaymentsDueKey)) return std::vector<Payment>{};
  std::optional<std::vector<Payment>> payments = Parsed(Preferences::GetString(kPaymentsDueKey));
  // With the key gone, damage is reported once: the next call finds no record and returns an empty
  // list.
  if (!payments) Preferences::DeleteKey(kPaymentsDueKey);
  return payments;
}

// Makes damaged and missing records look alike; a caller that must tell them apart uses
// ReadPaymentsDue.
std::vector<Payment> PaymentsDue() { return ReadPaymentsDue().value_or(std::vector<Payment>{}); }

void SetPaymentsDue(const std::vector<Payment>& payments) {
  if (payments.empty()) return Preferences::DeleteKey(kPaymentsDueKey);
  auto record = MakeShared<DuePayments>();
  record->payments = payments;
  Preferences::SetString(kPaymentsDueKey, ToHex(Serialize(record)));
}

// Parses the stored record afresh on each call, so it reflects the latest SetPaymentsDue, saved or
// not.
bool IsDue(const PaymentKey& key) {
  return std::ranges::any_of(PaymentsDue(), [&](const Payment& payment) { return payment.key == key; });
}

namespace {

// "NAME=PRESTIGE", parted by spaces: each campaign's share of what is owed.
std::vector<std::pair<std::string, int>> OwedCampaigns() {
  // "a=40 b=15" gives a with 40 and b with 15.
  std::vector<std::pair<std::string, int>> owed;
  for (const std::string& entry : Split(Preferences::GetString(kOwedCampaignsKey), ' ')) {
    const std::size_t equals = entry.find('=');
    int share = 0;
    // An entry without a name's end or a number is skipped. Its prestige is not lost if the owed
    // total includes it, since it then stays in the rest that TakeUpOwedPrestige pays.
    if (equals == std::string::npos ||
        std::from_chars(entry.data() + equals + 1, entry.data() + entry.size(), share).ec != std::errc{}) {
      continue;
    }
    owed.emplace_back(entry.substr(0, equals), share);
  }
  return owed;
}

Payment OfPrestige(PaymentKey key, int prestige) {
  Payment payment{std::move(key), {}};
  payment.adds.prestige = prestige;
  return payment;
}

// Each campaign's share is owed under its name, and the rest, owed for campaigns of a build that named none, under a
// name of its own.
void TakeUpOwedPrestige(std::vector<Payment>& due) {
  if (!Preferences::HasKey(kOwedPrestigeKey) && !Preferences::HasKey(kOwedCampaignsKey)) return;
  int rest = Preferences::GetInt(kOwedPrestigeKey);
  for (const auto& [campaign, share] : OwedCampaigns()) {
    due.push_back(OfPrestige(PaymentKey::ForCampaign(campaign), share));
    // With 100 owed and shares of 40 and 15, payments of 40, 15 and 45 become due. Taking off no
    // more than what remains keeps shares larger than the total from pushing the rest below zero.
    rest -= std::min(rest, share);
  }
  if (rest > 0) due.push_back(OfPrestige(PaymentKey::Fresh("owed"), rest));
  Preferences::DeleteKey(kOwedPrestigeKey);
  Preferences::DeleteKey(kOwedCampaignsKey);
  Log::Info("The prestige that an earlier build owed to the profile is due to it as {0} payments.", due.size());
}

// The earlier build counted the profile's writes, so a record with a higher count than the file's was written after
// it, and the file lacks all that the record holds beyond it. One with no higher count, as launches that could not
// read the preferences leave it, is taken up only for a campaign whose prize it holds and the file does not: it may
// have gone past the file, or the file past it, so only its gains count, and what the file has spent meanwhile stays
// spent. Any other is dropped: the file has had its payment.
std::optional<EncryptedData> WhatTheRecordAdds(const EncryptedData& record, const EncryptedData& file) {
  EncryptedData adds = Difference(file, record);
  // A record without a count is taken whole too, losses included. At 7 against the file's 6 it is
  // newer; at 6 against 7 the checks below decide.
  if (record.timesKept == 0 || record.timesKept > file.timesKept) return adds;
  if (Listed(adds.paidCampaigns).empty()) return std::nullopt;
  for (int EncryptedData::*currency : {&EncryptedData::prestige, &EncryptedData::goldChips, &EncryptedData::gemDust}) {
    // If the file holds 80 and the record 50, the difference of -30 becomes 0, so the file keeps
    // its 80.
    adds.*currency = std::max(0, adds.*currency);
  }
  return adds;
}

void TakeUpPaidProfile(std::vector<Payment>& due, const EncryptedData& file) {
  const std::string text = Preferences::GetString(kPaidProfileKey);
  // Removed before it is parsed, so a record that turns out to be damaged or outdated is not tried
  // again.
  Preferences::DeleteKey(kPaidProfileKey);
  // Left by a payment into a profile that stood in for its unread file: nothing was kept, and nothing is owed.
  if (text.empty()) return Log::Info("The record of a payment that was never kept is dropped.");
  Shared<EncryptedData> record;
  const bool read = Guard("Reading the profile of the last payment", [&] {
    const std::optional<std::string> bytes = FromHex(text);
    if (!bytes) throw SerializationError("It is not written in hexadecimal digits.");
    record = Deserialize<EncryptedData>(*bytes);
  });
  if (!read) return;
  const std::optional<EncryptedData> adds = WhatTheRecordAdds(*record, file);
  if (!adds)
    return Log::Warning("The record of a payment is older than the profile, which has had it, and is dropped.");
  due.push_back({PaymentKey::Fresh("kept by an earlier build"), *adds});
  Log::Warning("The record of a payment that an earlier build kept is due to the profile.");
}

}  // namespace

void TakeUpEarlierRecords(const Shared<EncryptedData>& file) {
  const bool owed = Preferences::HasKey(kOwedPrestigeKey) || Preferences::HasKey(kOwedCampaignsKey);
  // Without the file there is nothing to compare the record with, so it waits, while owed prestige
  // is taken up regardless.
  const bool paid = file && Preferences::HasKey(kPaidProfileKey);
  if (!owed && !paid) return;
  // SetPaymentsDue replaces the whole list, so the payments already due are loaded first and the
  // new ones go behind them.
  std::vector<Payment> due = PaymentsDue();
  TakeUpOwedPrestige(due);
  if (paid) TakeUpPaidProfile(due, *file);
  SetPaymentsDue(due);
  // The new list and the removal of the old keys go out in the same save. Were the removal saved
  // first, a kill in between would lose the payments; were the list saved first, they would be
  // taken up twice.
  Preferences::Save();
}

}  // namespace Kolvane
