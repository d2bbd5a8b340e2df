// The Potateon and Notater Dame.
#include "events/landmarks/landmark_event.h"
#include "events/statecraft.h"
#include "map/api/hex_info.h"
#include "platform/base/random.h"

namespace Kolvane {
namespace {

using enum FactionModifierEffects;

// Paid once for the first search in PotateonEvent and again for each further round in
// PotateonSecrets.
constexpr int kSearchPrice = 150;
constexpr const char* kNotaterDame = "Notater Dame";  // the landmark, and its modifier

struct PotateonEvent : LandmarkEvent {
  PotateonEvent() : LandmarkEvent("Potateon", 15) {}
  void NotificationResult(int decision) override {
    if (decision == 0) AddSafePlayerPotatoes(-kSearchPrice);
  }
};

// Arms itself again for as long as the player pays and the search is lucky.
struct PotateonSecrets : LandmarkEvent {
  PotateonSecrets() : LandmarkEvent("Potateon Secrets", 45) {}
  void NotificationResult(int decision) override {
    // This point is granted before the answer is looked at, so even a player who declines gets it.
    // The roll becomes a tree by its number, so the enum's values decide which tree is hit.
    AddResearchPoints(ResearchTree{Random::Range(0, 3)}, 1);
    if (decision != 0) return;
    AddSafePlayerPotatoes(-kSearchPrice);
    // The price is already gone when the dice fall, so a failed search costs 150 too. Rolls of 0,
    // 1 and 2 end the chain.
    if (Random::Range(0, 10) < 3) {
      Notify(
          "Unfortunately, we found no more secrets in the potateon. Evidently, the ages of old aren't as great as we "
          "thought.",
          "Potateon Empty", NotificationImages::SpyFail);
      return;
    }
    // Reached only after a search that was both paid for and lucky; the two returns above leave
    // the tree unarmed.
    ResetSecondsCheck();
    ArmTree("Potateon Recursive");
  }
};

struct NoTaterDameEvent : LandmarkEvent {
  NoTaterDameEvent() : LandmarkEvent("NoTater Dame", 15) {}
  void NotificationResult(int decision) override {
    if (decision == 0) AddHappiness(5);
    // Stored under the landmark's name, by which WhiteClergyEvent later takes it away.
    if (decision == 1) AddPlayerModifier(kNotaterDame, ModifierImages::Development, {{Sacrifice, -0.08}});
  }
};

struct WhiteClergyEvent : LandmarkEvent {
  WhiteClergyEvent() : LandmarkEvent("White Clergy", 30) {}
  void NotificationResult(int decision) override {
    const Ref<Hex_Info> cathedral = LandmarkProvince(kNotaterDame);
    // Checked before anything changes hands, so that Russet isn't paid for a cathedral that can't
    // be found.
    if (decision != 0 || !cathedral) return;
    TransferPotatoes(Factions::White, Factions::Russet, 4000);
    RemoveFactionModifier(Factions::Russet, kNotaterDame);
    cathedral->FactionChange(Factions::White);
    // The troops come after FactionChange, when the province has already passed to White.
    Reinforce(*cathedral, {300, 200, 100});
  }
};

const EventFamily<PotateonEvent, PotateonSecrets, NoTaterDameEvent, WhiteClergyEvent> kEvents;

}  // namespace
}  // namespace Kolvane
