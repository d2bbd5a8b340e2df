/*
 * Shows one province's facts and modifiers in a panel. Building the panel fills the script's
 * widget references, which setUp needs, so it has to come first. KeepUp runs setUp again on the
 * remembered province, and the remembered list of modifiers spares their rows from being rebuilt
 * when nothing in it has changed.
 */
#include "map/api/province_info.h"

#include "construction/api/building_data.h"
#include "core/api/popup.h"
#include "map/api/hex_info.h"
#include "platform/base/containers.h"
#include "platform/base/format.h"
#include "theme/modifier_row.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

constexpr int kLevels = 4;

std::string BiomeText(Biomes biome) {
  switch (biome) {
    case Biomes::Jungle:
      return "Rainforest";
    case Biomes::Volcano:
      return "Volcanic";
    case Biomes::Wasteland:
      return "Nuclear Waste";
    default:
      return EnumName(biome);
  }
}

Node Fact(std::string icon, std::string name, Ref<Text>& value) {
  return StatRow(std::move(icon), name).Name(name).Into(value);
}

// The building row is stored twice, as its text and as a whole, so that setUp can hide all of it.
void FillPanel(ProvinceInfo_Script& info) {
  Panel(
      "",
      Inset(Fact("icons/flag", "Held by", info.occupation), Fact("icons/potato", "People", info.loyalty),
            Fact("icons/view_terrain", "Biome", info.biome), Fact("icons/development", "Development", info.development),
            Fact("icons/build", "Building", info.buildings).Into(info.buildingSection)),
      Column().Name("Modifiers").Into(info.effectRect))
      .Into(info.provinceName)
      .OnClose([panel = Ref(info.object())] { panel->SetActive(false); })
      .KeepsUp(info, &ProvinceInfo_Script::KeepUp)
      .Build(info);
}

}  // namespace

void ProvinceInfo_Script::setUp(Hex_Info& hexI) {
  // A list that has been reset equals no other, so another province gets its rows rebuilt even if
  // both have no modifiers.
  if (provinceObject != hexI.object()) shownModifiers_.reset();
  provinceObject = hexI.object();
  provinceName->SetText(hexI.provinceName());
  loyalty->SetText(NameOfFaction(hexI.loyalty()));
  occupation->SetText(NameOfFaction(hexI.occupation()));
  biome->SetText(BiomeText(hexI.Biome()));
  development->SetText(DevelopmentText(hexI.development()));

  // Buildings count from 1, with four levels to a family: 6 gives family 5 / 4 = 1 and level 5 % 4
  // + 1 = 2. For 0 the division also gives family 0, as -1 / 4 rounds towards zero, so the test
  // for a building above 0 is needed too.
  const int family = (hexI.building() - 1) / kLevels;
  const bool hasBuilding = hexI.building() > 0 && family < Count(buildingNames);
  buildingSection->SetActive(hasBuilding);
  if (hasBuilding) buildings->SetText(Format("L{0} {1}", (hexI.building() - 1) % kLevels + 1, buildingNames[family]));

  ShowModifiers(hexI);
}

void ProvinceInfo_Script::KeepUp() {
  if (provinceObject) setUp(*provinceObject->GetComponent<Hex_Info>());
}

void ProvinceInfo_Script::ShowModifiers(const Hex_Info& hexI) {
  std::vector<const Modifier_Class*> modifiers;
  for (const Shared<Modifier_Class>& modifier : hexI.modifierList()) modifiers.push_back(modifier.Get());
  // This compares addresses in order, so a modifier added, removed or moved rebuilds the rows.
  if (modifiers == shownModifiers_) return;
  shownModifiers_ = modifiers;
  effectRect->DestroyChildren();
  effectRect->SetActive(!hexI.modifierList().empty());
  for (const Shared<Modifier_Class>& modifier : hexI.modifierList()) {
    ModifierRow(modifier->Picture(), modifier->name, modifier->HexModifierDescription()).Build(effectRect);
  }
}

Node ProvinceInfoPanel() {
  return Stack()
      .Name("Province Info")
      .Hidden()
      .At(Place::Center)
      .With<OnMenuStackWhileShown>()
      .With<ProvinceInfo_Script>(FillPanel);
}

}  // namespace Kolvane
