/*
 * Places wanderers and tells whether a special event's menu is open, by going to the game's
 * systems directly instead of tapping. Both placing functions fill in the wanderer's data, pass it
 * to the system's CreateWanderer and return the wanderer that the system then holds.
 */
#include "playtest/special_event_driving.h"
#include "map/api/hex_info.h"
#include "notifications/api/notification_system.h"
#include "special_events/api/blight_doctors.h"
#include "special_events/api/special_event.h"
#include "special_events/blight/cure_project.h"
#include "special_events/magna_kartoffel_vote.h"
#include "special_events/russet_revenge.h"
#include "special_events/ui/crusade_menu.h"
#include "special_events/ui/cure_menu.h"
#include "special_events/ui/revenge_menu.h"
#include "special_events/ui/vote_menu.h"
#include "special_events/volcanic_crusade.h"
#include "special_events/wanderers/merchant.h"

namespace Kolvane {
namespace {

// Event has to be the class kept under that type, since the result of the cast is dereferenced at
// once.
template <class Event>
Event& EventOf(SpecialEventTypes type) {
  return *GetSystem<INotificationSystem>().SpecialEvents().at(type).As<Event>();
}

}  // namespace

bool IsSpecialEventMenuOpen() {
  using enum SpecialEventTypes;
  // Each event is named here, so another one with a menu needs its own line or its open menu goes
  // unnoticed.
  return EventOf<VolcanoSpecialEvent>(VolcanicCrusade).VolcanoMenu->panel->activeSelf() ||
         EventOf<MagnaKartoffelSpecialEvent>(MagnaKartoffel).MagnaMenu->panel->activeSelf() ||
         EventOf<RevengeRussetsSpecialEvent>(RussetRevenge).revengeMenu->panel->activeSelf() ||
         EventOf<BlightCureSpecialEvent>(BlightCure).cureMenu->panel->activeSelf();
}

DaveWanderer& PlaceMerchant(Hex_Info& province, const std::vector<std::string>& offerIDs) {
  const auto data = MakeShared<DaveWandererData>(province);
  data->playerGreeted = true;
  GetSystem<IDaveWandererSystem>().CreateWanderer(data);
  for (const std::string& id : offerIDs) data->savedDaveOffers.push_back({.offerID = id});
  return *TheMerchant();
}

BlightDoctorWanderer& PlaceDoctor(int doctorID, Hex_Info& province) {
  const auto data = MakeShared<BlightWandererData>(province.n(), province.c(), doctorID);
  // Set before the system gets the data, so that the doctor counts as greeted from the start.
  data->playerGreeted = true;
  GetSystem<IBlightDoctorSystem>().CreateWanderer(data);
  // Takes the last in the list for the new one, which relies on CreateWanderer appending.
  return *GetSystem<IBlightDoctorSystem>().WandererList().back();
}

}  // namespace Kolvane
