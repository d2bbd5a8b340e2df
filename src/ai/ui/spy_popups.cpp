/*
 * Creates what a spy's work leaves on the map: a report button on a scouted province, and a burst
 * of smoke, flames and skulls after an assassination. PlaceReportButton returns the button's
 * script, whose figures the caller then fills in. A tap runs military, which opens the province's
 * ring, builds a fresh report panel and copies the stored figures into it. The button, the panel
 * and the burst each destroy themselves, so nobody has to keep track of them.
 */
#include "ai/ui/spy_popups.h"

#include "ai/api/intatergence_data.h"
#include "core/api/data_handler.h"
#include "core/api/extension_methods.h"
#include "core/api/hud.h"
#include "core/api/popup.h"
#include "factions/api/faction_data.h"
#include "map/api/dingler.h"
#include "map/api/graphics.h"
#include "map/api/hex_info.h"
#include "map/api/tapping.h"
#include "platform/animation/animator.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/render/particle_emitter.h"
#include "platform/scene/scenes.h"
#include "theme/stat_tile.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

// Counts from the button's creation, as OnCreate starts the routine. A report already open is not
// closed when the time is up, since it hangs under the main interface and not under the button.
constexpr float kReportSeconds = 60;
// Longer than the highest .seconds value among the particles below, the smoke's 3.5.
constexpr float kChaosSeconds = 4;

// The layout fills the local references while it is built, and they are then copied into the
// report component, through which military and ShowEconomy write the texts. The economy row starts
// hidden, and only ShowEconomy reveals it.
MilitaryReportInfo& OpenReportPanel(const Hex_Info& province) {
  Ref<Text> infantry, ranged, artillery, attack, health, owner, potatoes;
  Ref<GameObject> economy;
  const Ref<GameObject> panel =
      Popup(
          Panel("Military Report", Title(province.provinceName()).Lines(1),
                Caption("Counted from inside a hedge, so give or take a few."),
                EvenRow(StatTile("icons/infantry", "Infantry").Into(infantry),
                        StatTile("icons/ranged", "Ranged").Into(ranged),
                        StatTile("icons/artillery", "Artillery").Into(artillery)),
                EvenRow(StatTile("icons/sword", "Attack").Into(attack), StatTile("icons/heart", "Health").Into(health)),
                ListRow(Label().Left().Grow().Into(owner), Cost("icons/potato").Into(potatoes)).Into(economy).Hidden()))
          .Build(MainInterface());
  auto& report = panel->AddComponent<MilitaryReportInfo>();
  report.InfCount = infantry;
  report.RangeCount = ranged;
  report.ArtCount = artillery;
  report.TotalAP = attack;
  report.TotalHP = health;
  report.EconomicReportObject = economy;
  report.FactionNameCount = owner;
  report.PotatoCount = potatoes;
  // Comes last, so that the component has all its references before the panel is switched on.
  panel->SetActive(true);
  return report;
}

void AddParticles(GameObject& object, ParticleStyle style) {
  object.AddChild("Particles").AddComponent<ParticleEmitter>(std::move(style)).sortingLayer = SortingLayer::Effects;
}

// Used as a builder by ShowChaos: it dresses an empty object with three bursts and the animator
// that ends it.
void chaosParticles(GameObject& object) {
  object.SetName("Chaos");
  AddParticles(object, {.picture = "effects/smoke",
                        .burst = 14,
                        .area = {1.6f, 1},
                        .seconds = {2, 3.5f},
                        .speed = {0.2f, 0.5f},
                        .direction = {60, 120},
                        .width = {0.5f, 0.8f},
                        .growth = 1.8f});
  AddParticles(object, {.picture = "effects/flame",
                        .burst = 10,
                        .area = {1.6f, 1},
                        .seconds = {1.5f, 3},
                        .speed = {0.05f, 0.2f},
                        .direction = {80, 100},
                        .width = {0.35f, 0.6f}});
  AddParticles(object, {.picture = "icons/skull",
                        .burst = 5,
                        .seconds = {1.2f, 2},
                        .speed = {1.5f, 2.4f},
                        .direction = {50, 130},
                        .gravity = {0, -2},
                        .width = {0.4f, 0.55f},
                        .spin = {-90, 90}});
  object.AddComponent<HiddenUnderMenus>();
  // The animation exists for its event, which removes the whole object. Capturing the object by
  // reference works because the animator holding the callback is a component of that same object.
  object.AddComponent<Animator>().AddState(
      {.name = "Play", .seconds = kChaosSeconds, .events = {{1, [&object] { object.Destroy(); }}}});
}

}  // namespace

// Destroys the panel only if its own active flag is off. A disable that leaves that flag on keeps
// the report.
void MilitaryReportInfo::OnDisable() {
  if (!object().activeSelf()) object().Destroy();
}

Routine Dingler_Script::Expire() {
  co_await Seconds(kReportSeconds);
  object().Destroy();
}

// The ring opens first, so that the report stands above it on the menu stack as on the screen, and the back key closes
// the report before the ring.
void Dingler_Script::military() {
  GetSystem<ITapSystem>().TapTarget(target->object());
  Log::Info("Instantiating military report.");
  MilitaryReportInfo& report = OpenReportPanel(*target);
  Log::Info("Setting info in the military report.");
  // The order of troops is infantry, ranged, artillery. The figures come from the script, so
  // opening the report again shows the same numbers even if the armies have changed since.
  report.InfCount->SetText(ToText(troops[0]));
  report.RangeCount->SetText(ToText(troops[1]));
  report.ArtCount->SetText(ToText(troops[2]));
  report.TotalAP->SetText(ToText(attack));
  report.TotalHP->SetText(ToText(hp));
  ShowEconomy(report);
}

// Unlike the troop figures, the potatoes are read from the owner's data when the report opens, so
// two openings can show different amounts.
void Dingler_Script::ShowEconomy(MilitaryReportInfo& report) const {
  const bool researched = GetData<IntatergenceData>().EconomicEspionage;
  Log::Info("Configuring economic information in the military report. EconomicEspionage: {0}", researched);
  // Without the research, or when the owner is not one of the original non-player factions, the
  // row stays hidden and its texts are never set. The test also comes before the owner's data is
  // looked up.
  if (!researched || !Extension_Methods::OriginalNonPlayerFactions(target->occupation())) return;
  const FactionData& owner = FactionOf(target->occupation());
  report.EconomicReportObject->SetActive(true);
  Log::Info("Occupation: {0}", owner.Faction);
  report.PotatoCount->SetText(ToText(owner.Potatoes));
  report.FactionNameCount->SetText(owner.FactionName() + " Potato Count:");
  Log::Info("Economic data set.");
}

// The figures are still zero on return, so the caller must set troops, attack and hp on the script
// it gets back. The target is set here, because military needs it on the first tap.
Dingler_Script& PlaceReportButton(Hex_Info& province) {
  const auto militaryInfoDingler = [&province](GameObject& object) {
    object.SetName("Scouting Report");
    object.SetTag(kDinglerTag);
    auto& script = object.AddComponent<Dingler_Script>();
    script.target = province;
    RoundButton("icons/spyglass", "Report").OnTap(script, &Dingler_Script::military).PopIn().InWorld().Build(object);
    object.AddComponent<Automatic_Renderer_Reference_Component>();
  };
  return *Instantiate(militaryInfoDingler, province.object(), {0, -0.5f, -3}).GetComponent<Dingler_Script>();
}

// The burst takes the province's position but hangs under the scene's root, so it is not one of
// the province's children.
void ShowChaos(const Hex_Info& province) {
  Instantiate(chaosParticles, Scenes::ActiveRoot(), province.object().position());
}

}  // namespace Kolvane
