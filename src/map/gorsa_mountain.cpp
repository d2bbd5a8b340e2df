#include "map/gorsa_mountain.h"

#include "core/api/data_handler.h"
#include "core/api/extension_methods.h"
#include "map/api/hex_info.h"

namespace Kolvane {

void GorsaMountainMonumentComponent::OnStart() {
  if (IsContinuedCampaign() || province().HasModifier("Mountainous")) return;
  const auto modifier = MakeShared<Modifier_Class>(
      Modifier_Class("Mountainous", ModifierImages::Mountainous, {HexModifierEffects::RangeAPDefend}, {0.2}));
  auto slopes = Extension_Methods::FindSurroundingLand(province());
  slopes.push_back(province());
  for (const Ref<Hex_Info>& land : slopes) {
    if (!land->HasModifier(modifier->name)) land->AddModifier(modifier);
    land->SetMountainous(true);
  }
}

}  // namespace Kolvane
