#pragma once

#include <optional>
#include <string>
#include <vector>

#include "menu/api/profile.h"

namespace Kolvane {

// What one payment added to the profile and took from it, under the key that names it. `adds` is a profile of its own:
// its currencies are what the payment added less what it took; its deities, cosmetics, skill levels and incidents
// those it added; its loot-box lists, where present, the drawn contents that it left; its best scores those that it
// raised; and its paid campaigns and payments the keys that it brought, its own among them.
struct Payment {
  PaymentKey key;
  EncryptedData adds;

  void ListFields(FieldList& fields);
};

// The payments due, as the preferences hold them: one record, in hexadecimal digits.
struct DuePayments {
  std::vector<Payment> payments;

  void ListFields(FieldList& fields);
};

// What the profile `after` holds beyond `before`.
EncryptedData Difference(const EncryptedData& before, const EncryptedData& after);
// Adds to the profile what the payment added to the one it was made to, and notes its keys.
void Apply(const Payment& payment, EncryptedData& profile);

// The payments that the preferences hold until encr.fry is known to hold them, in the order in which they were made.
// Preferences that cannot be read hold none.
std::vector<Payment> PaymentsDue();
// Nothing when they are damaged: the error is logged, and they are dropped.
std::optional<std::vector<Payment>> ReadPaymentsDue();
// In memory, until the preferences are saved.
void SetPaymentsDue(const std::vector<Payment>& payments);
bool IsDue(const PaymentKey& key);

// The preference that holds the payments due.
inline constexpr const char* kPaymentsDueKey = "payments_due";

// What an earlier build left in the preferences for the profile: a whole profile that a kill may have kept from
// encr.fry, and prestige owed to an encr.fry that could not be read.
inline constexpr const char* kPaidProfileKey = "paid_profile";
inline constexpr const char* kOwedPrestigeKey = "prestige_owed";
inline constexpr const char* kOwedCampaignsKey = "prestige_owed_for";

// Turns what an earlier build left into payments due, once. `file` is the profile as read from encr.fry, or nothing
// while it cannot be read, when a whole profile is left as it is until it can be.
void TakeUpEarlierRecords(const Shared<EncryptedData>& file);

}  // namespace Kolvane
