// A province's rules. Its pictures are in hex_info_graphics.cpp.
#include "map/api/hex_info.h"

#include <algorithm>

#include "construction/api/building.h"
#include "construction/api/building_data.h"
#include "construction/api/construction.h"
#include "core/api/data_handler.h"
#include "core/api/extension_methods.h"
#include "factions/api/faction_data.h"
#include "map/api/dingler.h"
#include "map/api/hex_grid.h"
#include "map/api/map_list.h"
#include "map/api/monument_component.h"
#include "map/api/scene_components.h"
#include "map/flag_animation.h"
#include "military/api/player_targets.h"
#include "platform/base/containers.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/render/sprite_renderer.h"

namespace Kolvane {
namespace {

using Extension_Methods::FindSurroundingLand;

// The id is tested first because the slot can hold a mere building site while building() is 0.
// Null also comes back when the building is of another kind.
template <class Kind>
Ref<Kind> BuildingOfKind(const Hex_Info& province) {
  return province.building() != 0 ? province.TryGetBuilding().As<Kind>() : nullptr;
}

// Tells whether there was fog left.
bool FadeFogAt(const ICoordinate& cell) {
  const Ref<GameObject> fog = GetSystem<IMapList>().FogAt(cell);
  // A cell without a fog object counts as clear, just like one whose fog is already inactive.
  if (!fog || !fog->activeSelf()) return false;
  fog->GetComponent<FogFade_Component>()->FadeFog(true);
  return true;
}

}  // namespace

void Hex_Info::SetProvinceName(std::string name) {
  // The object is named first, because the next line moves the string away.
  object().SetName(name);
  HexProperties->nameText = std::move(name);
}

FactionDataDictionary& Hex_Info::FactionDataReference() const { return FactionTable(); }

// The order matters: building, player targets and development cap are settled while occupation()
// still names the old owner, then changeValue stores the new one, and borders and flag follow.
// Naming the present owner again skips the first stage but still refreshes the rest.
void Hex_Info::FactionChange(Factions faction) {
  Log::Info("Faction Change: \nChange Faction: {0}\n{1}", faction, ClassLogableInfo());
  if (faction != occupation()) {
    AttemptBuildingChange(faction);
    // IsPlayers() still speaks of the owner who is losing the province.
    if (IsPlayers()) GetSystem<IPlayerTargets>().RemoveTargetChoice(*this);
    if (faction == Factions::Russet) BecomePlayers();
  }
  changeValue(ToInt(faction), 0);
  army()->Faction = faction;
  // The player sees the new owner at once, as a load would find it.
  if (knownOnMap()) FactionTable()[faction]->SetDiscoveredByPlayer(true);
  AttemptChangeBorders(faction);
  AttemptChangeFlag(faction);
}

void Hex_Info::BecomePlayers() {
  GetSystem<IPlayerTargets>().AddTargetChoice(*this);
  if (monument()) Monument_Component::On(*this)->ConquerMonument();
  // Taking an empty Grasslands province adds 2 to the cap; with a building on it, nothing is added
  // here.
  if (building() == 0) GetData<BuildingData>().devCap += DevelopmentCapOf(Biome());
}

// Any changedVariable other than 0, 1 or 3 is ignored without a message.
void Hex_Info::changeValue(int value, int changedVariable) {
  if (changedVariable == 0) {
    auto& lands = GetSystem<IMapList>().FactionLandDictionary();
    // The new list is looked up before anything changes, so if the lookup throws, the province is
    // still in its old list.
    ProvinceList& newOwners = lands.at(static_cast<Factions>(value));
    // This must come before SetOccupation, since occupation() picks the list to remove from. With
    // an unchanged owner the province just moves to the end of its list, without a duplicate.
    RemoveFirst(lands.at(occupation()), Ref(this));
    SetOccupation(static_cast<Factions>(value));
    newOwners.push_back(this);
  } else if (changedVariable == 1) {
    SetLoyalty(static_cast<Factions>(value));
  } else if (changedVariable == 3) {
    SetBuilding(value);
  }
}

void Hex_Info::SetKnownOnMap(bool known) {
  EnableRenderUnderFog(known);
  // Forgetting a province does not undo the meeting with its owner, who stays discovered.
  if (!known) {
    HexProperties->knownOnMap = false;
    return;
  }
  if (FadeFogAt(*this)) Log::Info("The fog fades");
  Log::Info("Occupation: {0}, Keys Cointains: {1},", occupation(), FactionTable().Contains(occupation()));
  const Shared<FactionData> owner = FactionTable()[occupation()];
  Log::Info(" DataReference Null: {0}, Faction Data Null: {1}", false, !owner);
  owner->SetDiscoveredByPlayer(true);
  // The flag is stored only after this test, so repeating the call on a known province does not
  // discover its landmark again.
  if (!knownOnMap() && monument()) Monument_Component::On(*this)->DiscoverMonument();
  HexProperties->knownOnMap = true;
  GoToCorrectViewUponDiscovery();
}

void Hex_Info::DiscoverMapRadius() {
  SetKnownOnMap(true);
  for (const Ref<Hex_Info>& neighbour : FindSurroundingLand(*this)) neighbour->SetKnownOnMap(true);
  // Land neighbours have been dealt with above; this pass also reaches the cells that hold no
  // province. A cell without fog is simply passed over.
  for (int direction = 0; direction < HexGrid::kDirections; ++direction) {
    FadeFogAt(HexGrid::Neighbour(*this, direction));
  }
}

void Hex_Info::ChangeArmy(const TroopCounts& troops, bool add) {
  add ? army()->Add(troops) : army()->SetCounts(troops);
}

void Hex_Info::AddModifier(Shared<Modifier_Class> mod) {
  // effect[i] and amount[i] belong together, and AmountsOf pairs them by index. A mismatch throws
  // before the list is touched.
  if (mod->effect.size() != mod->amount.size()) throw Error("The effect and amount counts aren't equal!");
  modifierList().push_back(std::move(mod));
}

void Hex_Info::RemoveModifier(std::string_view name, bool all) {
  // The lambda owns a copy of the name, since the caller's view may point into a modifier that is
  // destroyed while erase_if is still comparing.
  const auto isNamed = [name = std::string(name)](const Shared<Modifier_Class>& mod) { return mod->name == name; };
  if (all) {
    std::erase_if(modifierList(), isNamed);
  } else if (const auto first = std::ranges::find_if(modifierList(), isNamed); first != modifierList().end()) {
    modifierList().erase(first);
  }
}

bool Hex_Info::HasModifier(std::string_view name) const {
  return std::ranges::any_of(modifierList(), [name](const auto& mod) { return mod->name == name; });
}

// A modifier may list an effect more than once: effects {3, 5, 3} with amounts {1, 2, 4} give {1,
// 4} for effect 3.
std::vector<double> Hex_Info::AmountsOf(HexModifierEffects effect) const {
  std::vector<double> amounts;
  for (const Shared<Modifier_Class>& mod : modifierList()) {
    for (int i = 0; i < Count(mod->effect); ++i) {
      if (mod->effect[i] == ToInt(effect)) amounts.push_back(mod->amount.at(i));
    }
  }
  return amounts;
}

double Hex_Info::SumOfEffect(HexModifierEffects effect) const {
  double sum = 0;
  for (double amount : AmountsOf(effect)) sum += amount;
  return sum;
}

// Two amounts of 1.5 give 2 here, but 3 from SumOfEffect.
int Hex_Info::WholeSumOfEffect(HexModifierEffects effect) const {
  int sum = 0;
  for (double amount : AmountsOf(effect)) sum += ToInt(amount);
  return sum;
}

Ref<Building> Hex_Info::TryGetBuilding() const { return buildSlot ? buildSlot->GetComponent<Building>() : nullptr; }

// Call this before the new owner is stored: occupation() is handed on as the giving side and
// compared with the neighbours' owners. It also expects a real change, because with equal owners
// the loop would only remove the province from its neighbours' reach.
void Hex_Info::AttemptBuildingChange(Factions faction) {
  if (building() != 0) {
    const Ref<Building> standing = TryGetBuilding();
    // An id with no component behind it is a broken record, and it throws before any effect has
    // moved.
    if (!standing) {
      Log::Info("{0}", ClassLogableInfo());
      throw NullReferenceError(
          Format("The Building at n: {0}, c:{1} doesn't exist, therefore the building cannot be changed.", n(), c()));
    }
    standing->TransferBuilding(faction, occupation());
  } else if (const Ref<Building> site = TryGetBuilding()) {
    // With id 0, a component in the slot is a site, which has its own way of changing hands.
    site->TransferSite(faction, occupation());
  }
  if (!isGen) return;
  Log::Info("Attempting to find surrounding IChangeSurroundingsBuildings so that it can be removed/added.");
  for (const Ref<Hex_Info>& neighbour : FindSurroundingLand(*this)) {
    const auto reaching = BuildingOfKind<IChangeSurroundingOccupationBuilding>(*neighbour);
    if (!reaching) continue;
    // When a province passes from Russet to Blighted, a Russet neighbour's reaching building drops
    // it and a Blighted neighbour's takes it in; neighbours of other owners are left alone.
    if (neighbour->occupation() == occupation()) {
      reaching->RemoveProvinceFromSurroundings(*this);
    } else if (neighbour->occupation() == faction) {
      Log::Info("Surroundings building faction changing to: {0}", faction);
      reaching->AddProvinceToSurroundings(*this);
    }
  }
}

void Hex_Info::TryRemoveBuilding() {
  if (building() == 0) return;
  if (!topRenderer) {
    Log::Info("No Top was found for this Hex_Info! \n{0}", ClassLogableInfo());
    return;
  }
  const Ref<Building> standing = TryGetBuilding();
  if (!standing) {
    Log::Info("{0}", ClassLogableInfo());
    // The record is emptied before the throw, so a caller that catches it is left with a province
    // without a building, and a second call returns at once.
    SetBuilding(0);
    SetDevelopment(0);
    throw NullReferenceError(
        Format("The Building at n: {0}, c:{1} doesn't exist, therefore the building cannot be removed.", n(), c()));
  }
  // The neighbours are told before RemoveBuilding runs, while the id and the component are still
  // in place.
  for (const Ref<Hex_Info>& neighbour : FindSurroundingLand(*this)) {
    if (neighbour->occupation() != occupation() || (neighbour->building() == 1 && neighbour->construction())) continue;
    if (const auto following = BuildingOfKind<IChangeSurroundingFriendlyDevelopmentBuilding>(*neighbour)) {
      following->RemoveProvinceToSurroundingDevelopment(*this);
    }
  }
  standing->RemoveBuilding();
  // The slot object is only switched off, so it remains for a later building.
  buildSlot->SetActive(false);
}

void Hex_Info::BuildAHospitalBuildingNoBuilder() {
  constexpr int kHospital = 41;
  GiveBuilding(*this, kHospital, 60);
}

void Hex_Info::AttachDingler(IDingler& dingler) {
  // Dropping the pop-up's own entry along with the dead ones prevents a double listing; one that
  // is attached again moves to the end.
  std::erase_if(dinglerObjectList, [&](const Ref<IDingler>& listed) { return !listed || listed.Get() == &dingler; });
  dinglerObjectList.push_back(dingler);
}

std::string Hex_Info::ClassLogableInfo() const {
  // The getters below read through HexProperties, so a null record has to be reported before they
  // are called.
  if (!HexProperties) return "HexProperties is NULL. \n";
  return Format("topObject: {0} \n", bool(topRenderer)) + Format("buildSlot: {0} \n", bool(buildSlot)) +
         Format("flagObject: {0} \n", bool(flagObject)) + Format("landBackImagery: {0} \n", bool(landBackImagery)) +
         Format("landCoverImagery: {0} \n", bool(landCoverImagery)) +
         Format("Coordinates: c - {0}, n - {1} \n", c(), n()) + Format("Occupation: {0} \n", occupation()) +
         Format("Loyalty: {0} \n", loyalty()) + Format("Biome: {0} \n", biome()) +
         Format("Building: {0} \n", building()) + Format("Name: {0} \n", provinceName()) +
         Format("Development: {0} \n", development()) + Format("KnownOnMap: {0} \n", knownOnMap()) +
         Format("City: {0} \n", city()) + Format("Chopped: {0} \n", chopped()) + army()->ClassLogableInfo() +
         Format("Construction: {0} \n", construction()) + Format("Champion: {0} \n", champion()) +
         Format("BeingSpied: {0} \n", beingSpied()) + Format("BeingAttacked: {0} \n", beingAttacked()) +
         Format("River: {0} \n", river()) + Format("Capital: {0} \n", capital()) +
         Format("Monument: {0} \n", monument());
}

}  // namespace Kolvane
