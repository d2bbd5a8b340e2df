/*
 * Stores what the player has promised each royal side as preferences of 0 or 1, and switches the
 * hostility between the two on and off. Closing takes back the same desire and the same named
 * modifier that opening gave, so one close should answer one open.
 */
#include "events/factions/royal_war.h"

#include "events/statecraft.h"
#include "notifications/api/event_effects.h"
#include "platform/storage/preferences.h"

namespace Kolvane {
namespace {

constexpr char kWarModifier[] = "Purple and Red War";
constexpr int kWarDesire = 250;
constexpr RoyalWarSide kSides[] = {kRedSide, kPurpleSide};

}  // namespace

bool RoyalWarSide::IsSupported() const { return Preferences::GetInt(supportKey) == 1; }

bool RoyalWarSide::OwesReturn() const { return Preferences::GetInt(returnKey) == 1; }

void RoyalWarSide::RecordSupport(bool expectReturn) const {
  Preferences::SetInt(supportKey, 1);
  // A later gift doesn't cancel an earlier loan: without expectReturn the key keeps its value and
  // is not cleared.
  if (expectReturn) Preferences::SetInt(returnKey, 1);
}

void OpenRoyalHostilities() {
  for (const RoyalWarSide& side : kSides) {
    AddAttackDesire(side.faction, side.enemy, kWarDesire);
    AddFactionModifier(side.faction, kWarModifier, ModifierImages::Hate,
                       {{FactionModifierEffects::IgnoreLastAttacked, 1}}, 10);
  }
}

void CloseRoyalHostilities() {
  for (const RoyalWarSide& side : kSides) {
    AddAttackDesire(side.faction, side.enemy, -kWarDesire);
    RemoveFactionModifier(side.faction, kWarModifier);
  }
}

void ForgetRoyalWarSupport() {
  for (const RoyalWarSide& side : kSides) {
    Preferences::SetInt(side.supportKey, 0);
    Preferences::SetInt(side.returnKey, 0);
  }
}

}  // namespace Kolvane
