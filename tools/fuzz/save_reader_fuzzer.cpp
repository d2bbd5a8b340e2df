// Feeds the reader mutations of the game's own files: saved campaigns, profiles, payments due and a sample record. It
// must refuse each or give records that can be saved and read again.

#include <fstream>

#include "core/api/all_save_classes.h"
#include "menu/api/profile.h"
#include "menu/profile/payments.h"
#include "platform/sample_records.h"
#include "platform/serialization/serializer.h"

using namespace Kolvane;

namespace {

// False when the bytes do not hold a `Root`.
template <class Root>
bool RoundTrips(std::string_view bytes, void (*afterLoading)(Root&) = nullptr) {
  Shared<Root> root;
  try {
    root = Deserialize<Root>(bytes);
  } catch (const SerializationError&) {
    return false;
  }
  if (afterLoading) afterLoading(*root);
  const std::string saved = Serialize(root);
  if (Serialize(Deserialize<Root>(saved)) != saved) __builtin_trap();
  return true;
}

// As the game does with a campaign that it has read: a record that the file lacked is made.
void CompleteCampaign(AllSaveClasses& campaign) { campaign.AllReturnableClasses(); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::ofstream("corpus/filled_farm", std::ios::binary) << Serialize(Samples::FilledFarm());
  EncryptedData paid;
  paid.prestige = 18;
  paid.heideniere = true;
  paid.AddSkillLevel(SkillType::Survivors);
  paid.SetGreatestVictoryPoint(Difficulty::Hard, GameModes::Hectic, 120);
  auto due = MakeShared<DuePayments>();
  due->payments.push_back({PaymentKey::ForCampaign("5a1e"), Difference(EncryptedData(), paid)});
  std::ofstream("corpus/payments_due", std::ios::binary) << Serialize(due);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  const std::string_view bytes(data, size);
  RoundTrips<AllSaveClasses>(bytes, CompleteCampaign) || RoundTrips<EncryptedData>(bytes) ||
      RoundTrips<DuePayments>(bytes) || RoundTrips<Samples::Farm>(bytes);
  return 0;
}
