/*
 * Lets the player aim at a province and fire a weapon at it. Target mode shows the bar and
 * remembers the kind, SelectTarget sets or clears the province, and the fire button passes it on.
 * Firing then starts two things side by side: a falling picture, and the Strike routine, which
 * waits just as long before it changes the land and lowers the stock. InstallMissiles has to run
 * first, because the manager reaches the bar, the marker and the menu through the container.
 */
#include "military/weapons/missile_manager.h"
#include <algorithm>
#include "core/api/audio_helper.h"
#include "core/api/data_handler.h"
#include "core/api/extension_methods.h"
#include "core/api/menu.h"
#include "map/api/figure_components.h"
#include "map/api/hex_info.h"
#include "map/api/touch_camera.h"
#include "military/api/military_data.h"
#include "military/weapons/missile_script.h"
#include "online/api/achievements.h"
#include "platform/animation/animator.h"
#include "platform/base/containers.h"
#include "platform/base/numbers.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scenes.h"
#include "special_events/api/blight.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

// Given both to the falling picture and to Strike's wait, so that the land changes as the weapon
// lands.
constexpr float kSecondsToImpact = 0.5f;

// Works on a copy of the counts and writes it back through ChangeArmy. Each kind of troop is cut
// on its own: 250 of one kind leave 25.
void Flatten(Hex_Info& province) {
  if (province.building() != 0) province.TryRemoveBuilding();
  TroopCounts troops = province.army()->Counts();
  for (int& count : troops) count = ToInt(Missile_Manager::NEW_TROOPS_POTOMIC_BOMB_PERCENTAGE * count);
  province.ChangeArmy(troops, false);
}

void Irradiate(Hex_Info& province) {
  using enum HexModifierEffects;
  // The old ground's modifiers go first: once ChangeGround has made a Wasteland of it, neither
  // test of the biome would match.
  if (province.Biome() == Biomes::Grasslands) province.RemoveModifier("Lush", true);
  if (province.Biome() == Biomes::Jungle) province.RemoveModifier("Overgrowth", true);
  Flatten(province);
  province.DestroyImagery();
  province.ChangeGround(Biomes::Wasteland);
  province.SetChopped(false);
  // Effects and amounts pair up by position: FarmGain -20, DefendHP -0.2, AttackHP -0.2.
  province.AddModifier(
      Modifier_Class("Irradiated", ModifierImages::Radiation, {FarmGain, DefendHP, AttackHP}, {-20, -0.2, -0.2}));
}

void Annihilate(Hex_Info& province) {
  Flatten(province);
  province.AddModifier(
      Modifier_Class("Unstable Matter", ModifierImages::Hourglass, {HexModifierEffects::BuildTime}, {120}, 12));
}

void Infect(Hex_Info& province) {
  if (!province.IsBlighted()) GetSystem<IBlightSystem>().AddBlightToTile(province);
}

void Devastate(Hex_Info& target, WeaponryTypes type) {
  std::vector<Ref<Hex_Info>> provinces = Extension_Methods::FindSurroundingLand(target);
  // The bioweapon reaches the target after its neighbours, the other kinds before them.
  provinces.insert(type == WeaponryTypes::BlightBioweapon ? provinces.end() : provinces.begin(), target);
  // The weapon's number is the index here, so the order has to follow that of WeaponryTypes; at()
  // throws for a number past the end.
  const std::array effects = {Irradiate, Annihilate, Infect};
  for (const Ref<Hex_Info>& province : provinces) effects.at(ToInt(type))(*province);
}

void StartleLeader() {
  const auto leader = Scenes::FindComponent<CharacterPotatoController>();
  const auto animator = leader ? leader->object().GetComponentInChildren<Animator>() : nullptr;
  if (animator) animator->SetTrigger("Missile Explosion");
}

Node TargetingBar(MissileSystemContainer& container) {
  return Stack(
             Bar(Title("Pick a Target"), Label("Tap a province that is not ours.")).Padding(40).BlocksTaps().DockTop(),
             Bar(EvenRow(SecondaryButton("Cancel").OnTap(container.MilitaryMenu, &MenuBase::DisableMenu),
                         DangerButton("Fire!", "icons/missile")
                             .OnTap(container, &MissileSystemContainer::FireMissileAtSelectedTarget)))
                 .Padding(40)
                 .BlocksTaps()
                 .DockBottom())
      .Layer(UiLayer::Menus)
      .Hidden();
}

}  // namespace

Shared<IManageMissiles> MissileSystemContainer::CreateNewSystem() { return MakeShared<Missile_Manager>(*this); }

void Missile_Manager::SetMissileTargetMode(bool enabled, WeaponryTypes weaponType) {
  WeaponryType_ = weaponType;
  MissileTargetMode_ = enabled;
  // Switching on forgets the last target, so that the fire button launches nothing until a new one
  // is picked. Switching off leaves it alone.
  if (enabled) LocalTarget_ = nullptr;
  container_.targetingBar->SetActive(enabled);
}

void Missile_Manager::CancelMissileFire() {
  container_.MissileSelectionObject->SetActive(false);
  SetMissileTargetMode(false, WeaponryType_);
}

void Missile_Manager::SelectTarget(Hex_Info& target) {
  // Tapping a province of the player's also drops an earlier choice, so Fire cannot hit the one
  // picked before.
  LocalTarget_ = target.IsPlayers() ? nullptr : &target;
  container_.MissileSelectionObject->SetPosition(target.object().position());
  container_.MissileSelectionObject->SetActive(!target.IsPlayers());
  if (target.IsPlayers()) Sounds().PlayDenySound();
}

void Missile_Manager::FireMissileAtSelectedTarget() {
  // Emptied before firing, so a second press finds null and only closes the menu.
  const Ref<Hex_Info> target = std::exchange(LocalTarget_, nullptr);
  container_.MilitaryMenu->DisableMenu();
  if (target) FireMissile(*target);
}

void Missile_Manager::FireMissile(Hex_Info& target) {
  Queue_.push_back(target);
  TouchCamera& camera = TouchCamera::Main();
  camera.GlideTo(target.object());
  camera.speed = 3;
  StartleLeader();
  Instantiate(MissileTemplate(WeaponryType_, kSecondsToImpact), *container_.MissileMoverObject,
              target.object().position());
  // The kind is passed by value: picking another one during the fall does not change this strike.
  host().StartRoutine(Strike(target, WeaponryType_));
  UnlockAchievement(target.IsPlayers() ? "I Am Become Death" : "Going Nuclear");
}

Routine Missile_Manager::Strike(Ref<Hex_Info> target, WeaponryTypes type) {
  co_await Seconds(kSecondsToImpact);
  Devastate(*target, type);
  int& stock = GetData<MilitaryData>().Stock(type);
  stock = std::max(stock - 1, 0);
  co_await EndOfFrame();
  // Takes out a single entry, so another strike under way on the same province keeps its own.
  RemoveFirst(Queue_, target);
  if (type == WeaponryTypes::AntimatterMissile) UnlockAchievement("What Is Will Be No More");
}

void InstallMissiles(GameObject& scene, MenuBase& militaryMenu) {
  auto& container = AddSystem<MissileSystemContainer>(scene);
  // Set before the bar is built, because TargetingBar reads it for the Cancel button.
  container.MilitaryMenu = militaryMenu;
  container.MissileMoverObject = container.object().AddChild("Missile Mover");
  SpriteRenderer& marker = AddSprite(container.object(), "Missile Target", "map/target");
  marker.sortingLayer = SortingLayer::Effects;
  marker.object().SetActive(false);
  container.MissileSelectionObject = marker.object();
  container.targetingBar = TargetingBar(container).Build(container);
}

}  // namespace Kolvane
