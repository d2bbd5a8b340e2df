#include "capital/api/assassination.h"
#include "capital/api/sacrifice.h"
#include "capital/ui/visitor_views.h"
#include "capital/visitor_system.h"
#include "core/api/data_handler.h"
#include "core/api/sacrifice_data.h"
#include "platform/base/strings.h"
#include "platform/ui/text.h"
#include "playtest/only_component.h"
#include "playtest/player.h"

namespace Kolvane {
namespace {

constexpr int kFranticTapsPerSecond = 5;
constexpr int kContentHappiness = 60;
// The days of sacrifices that must be in store to go up a tier, and to stay on one.
constexpr int kDaysToRise = 40;
constexpr int kDaysToStay = 10;

// Without an attempt these taps count for nothing.
void FightOffAssassin(Driver&) {
  for (int tap = 0; tap < kFranticTapsPerSecond; ++tap) GetSystem<IManageAssassinationAttempt>().CountTap();
}

bool PriceIsWorthPaying(const std::string& price) {
  if (ContainsText(price, "Potato"))
    return DataReference::PlayerPotatoCount() > 5 * GetSystem<ISacrifice>().PotatoSacrifice();
  if (ContainsText(price, "Happiness")) return DataReference::Happiness() > kContentHappiness;
  return ContainsText(price, "Salt");
}

void ReceiveVisitor(Driver&) {
  VisitorSystemContainer& visitors = OnlyComponent<VisitorSystemContainer>();
  if (!visitors.VisitorRenderButton->object().activeSelf()) return;
  PriceIsWorthPaying(visitors.LossText->text()) ? visitors.AcceptVisitorRequest() : visitors.DenyVisitorRequest();
}

// A commitment lasts ten days, so only a full store goes up a tier.
void ChooseTier(Driver&) {
  const SacrificeData& data = GetData<SacrificeData>();
  if (data.commitTime > 0) return;
  auto& sacrifice = GetSystem<ISacrifice>();
  const int daysInStore = DataReference::PlayerPotatoCount() / std::max(sacrifice.PotatoSacrifice(), 1);
  if (daysInStore >= kDaysToRise && data.sacrificeTier < 3) {
    sacrifice.SwitchSacrificeAmount(data.sacrificeTier + 1);
  } else if (daysInStore < kDaysToStay && data.sacrificeTier > 1) {
    sacrifice.SwitchSacrificeAmount(1);
  }
}

const Register<Move> kAssassin({"capital-assassin", 1, FightOffAssassin});
const Register<Move> kVisitor({"capital-visitor", 15, ReceiveVisitor});
const Register<Move> kTier({"capital-tier", 30, ChooseTier});

}  // namespace
}  // namespace Kolvane
