/*
 * Builds the special-event part of the game scene: it adds the systems, their HUD buttons and
 * menus, and the data they draw on. InstallSpecialEvents runs the three steps, and each fills the
 * public fields of the containers that it has just added.
 */
#include "special_events/install.h"

#include "core/api/hud.h"
#include "notifications/api/reminders.h"
#include "special_events/blight/blight_clearing.h"
#include "special_events/blight/blight_system.h"
#include "special_events/blight/blighted_faction.h"
#include "special_events/blight/cure_project.h"
#include "special_events/blight/doctors.h"
#include "special_events/magna_kartoffel_vote.h"
#include "special_events/russet_revenge.h"
#include "special_events/special_event_manager.h"
#include "special_events/ui/blighted_menu.h"
#include "special_events/ui/crusade_menu.h"
#include "special_events/ui/cure_menu.h"
#include "special_events/ui/revenge_menu.h"
#include "special_events/ui/shop_menu.h"
#include "special_events/ui/vote_menu.h"
#include "special_events/volcanic_crusade.h"
#include "special_events/wanderers/merchant.h"
#include "special_events/wanderers/merchant_shop.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

// The button must be built first, because Build fills the reference that the event receives. The
// icon's path comes from the enumerator's name, so VolcanicCrusade needs
// special_events/VolcanicCrusade, and renaming one means renaming its icon.
template <class Event, class EventMenu>
void AddEvent(SpecialEventsSystemContainer& container, Widget& sidePanel, SpecialEventTypes type, std::string label) {
  Ref<Button> button;
  RoundButton("special_events/" + EnumName(type), std::move(label)).Into(button).Hidden().Build(sidePanel);
  container.events.Add(type, MakeShared<Event>(button, EventMenu::AddTo(*container.object().parent())));
}

// The running events' buttons stand to the left of one that folds them away.
void InstallEvents(GameObject& scene) {
  using enum SpecialEventTypes;
  auto& container = AddSystem<SpecialEventsSystemContainer>(scene);
  Ref<Widget> sidePanel;
  // Building this row also fills sidePanel, which the AddEvent calls below dereference, so it has
  // to come before them. The whole row starts hidden.
  container.specialEventButton =
      AddToHud(HudSlot::Alerts,
               Row(Row().Name("Running Events").Gap(32).Into(sidePanel)).Gap(32).Name("Special Events").Hidden());
  // Added after the inner row, which puts it on the right. The tap handler captures sidePanel by
  // value, since the local is gone by the time of a tap.
  RoundButton("icons/star", "Events")
      .Add(ReminderBadge(Reminders::SpecialEvents))
      .OnTap([sidePanel] { sidePanel->SetVisible(!sidePanel->object().activeSelf()); })
      .Build(container.specialEventButton);

  // The buttons appear in the order of these calls.
  AddEvent<VolcanoSpecialEvent, VolcanoEvent_Menu>(container, *sidePanel, VolcanicCrusade, "Crusade");
  AddEvent<MagnaKartoffelSpecialEvent, MagnaKartoffel_Menu>(container, *sidePanel, MagnaKartoffel, "Vote");
  AddEvent<RevengeRussetsSpecialEvent, RevengeRussets_Menu>(container, *sidePanel, RussetRevenge, "Revenge");
  AddEvent<BlightedFactionSpecialEvent, BlightedFaction_Menu>(container, *sidePanel, BlightFaction, "Blighted");
  AddEvent<BlightCureSpecialEvent, BlightCure_Menu>(container, *sidePanel, BlightCure, "Cure");
}

void InstallMerchant(GameObject& scene) {
  auto& shop = AddSystem<DaveStoreSystemContainer>(scene);
  // Offers and menu are set on the container right after it is added, before the merchant's own
  // system and button exist.
  shop.possibleOffers = LoadDaveOffers();
  shop.daveMenu = DaveMenu::AddTo(scene);
  auto& merchant = AddSystem<DaveWandererSystemContainer>(scene);
  merchant.daveButton =
      AddToHud(HudSlot::Alerts,
               RoundButton("icons/shop", "Dave").OnTap(merchant, &DaveWandererSystemContainer::DaveClick).Hidden());
}

void InstallBlight(GameObject& scene) {
  AddSystem<BlightSystemContainer>(scene);
  AddSystem<BlightClearSystemContainer>(scene);
  AddSystem<BlightedFactionSystemContainer>(scene);
  // CreateNewSystem copies this list, so it is assigned here, during installation.
  AddSystem<BlightDoctorSystemContainer>(scene).doctorTemplates = LoadDoctorTemplates();
}

}  // namespace

void InstallSpecialEvents(GameObject& scene) {
  InstallMerchant(scene);
  InstallEvents(scene);
  InstallBlight(scene);
}

}  // namespace Kolvane
