// The longest words of the factions' stories, which are in their classes and so escape the trees' check for fit.
#include "factions/api/relations.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "notifications/api/event_effects.h"
#include "notifications/api/notification_system.h"
#include "playtest/campaign.h"
#include "playtest/gallery.h"
#include "playtest/popups.h"

namespace Kolvane {
namespace {

void Choose(Driver& game, const std::string& title, int option = 0) {
  AnswerPopups(game);
  GetSystem<INotificationSystem>().DecisionGenerator().ResultAction().at(title)(option);
}

void ShowRoyalPlea(Driver& game) {
  DataReference::SetPlayerPotatoCount(9000);
  Choose(game, "Reds in Need");
}

void ShowRebelsPlea(Driver& game) {
  DataReference::SetPlayerPotatoCount(50);
  ReinforceCapital({.artillery = 400});
  Choose(game, "Fingers Ask for Help");
}

void ShowMissedChance(Driver& game) {
  for (const Ref<Hex_Info>& land : LandOf(Factions::Green)) land->SetBeingAttacked(true);
  Choose(game, "Greens Desire to Join");
}

// The envoy's three long replies, which an ally of the Greens must choose between.
void ShowGreenEnvoy(Driver& game) {
  GetSystem<IManagePlayerAlignment>().FinalizeAlignment(Factions::Green);
  Choose(game, "Green Political Instability", 1);
  AnswerNotification(game);
}

const Register<GalleryEntry> kRoyal({"events-royal-plea", InCampaign, ShowRoyalPlea});
const Register<GalleryEntry> kRebels({"events-rebels-plea", InCampaign, ShowRebelsPlea});
const Register<GalleryEntry> kEnvoy({"events-green-envoy", InCampaign, ShowGreenEnvoy});
const Register<GalleryEntry> kMissed({"events-missed-chance", InCampaign, ShowMissedChance});

}  // namespace
}  // namespace Kolvane
