/*
 * Registers the gallery's entries for special events, each set in a running campaign. The step
 * functions fill in an event's data, start the event and leave its screen open; RewardsOf wraps
 * such a function to go on to the rewards. Other functions place blight, doctors and the merchant
 * on the map, and the larger scenes are put together from the smaller ones. Most data is set
 * before the event starts, but the cure's accounts are filled in afterwards.
 */
#include "core/api/extension_methods.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "notifications/api/event_effects.h"
#include "platform/base/containers.h"
#include "playtest/campaign.h"
#include "playtest/gallery.h"
#include "playtest/map_driving.h"
#include "playtest/popups.h"
#include "playtest/registry.h"
#include "playtest/special_event_driving.h"
#include "special_events/api/blight.h"
#include "special_events/api/blight_doctors.h"
#include "special_events/blight/cure_project.h"
#include "special_events/magna_kartoffel_vote.h"
#include "special_events/russet_revenge.h"
#include "special_events/wanderers/merchant.h"

namespace Kolvane {
namespace {

void ShowCrusade(Driver&) {
  DataReference::SetPlayerPotatoCount(4200);
  // Gives the factions different scores without a list. Faction 1 gets 35 * (5 % 7) = 175, faction
  // 2 gets 35 * (10 % 7) = 105 and faction 3 gets 35 * (15 % 7) = 35. Seven numbers in a row give
  // no duplicates, as 5 and 7 share no factor.
  FactionTable().ForEachOriginalFaction(
      [](Factions faction, FactionData& data) { data.VolcanoEventPoints = 35 * (ToInt(faction) * 5 % 7); });
  StartVolcanicCrusade(ToInt(CrusadeKind::Supremacy));
}

void ShowVote(Driver&) {
  MagnaKartoffelSpecialEvent::MagnaData().proPoints = 245;
  MagnaKartoffelSpecialEvent::MagnaData().conPoints = 130;
  StartMagnaKartoffelVote(true);
}

void ShowRevenge(Driver&) {
  RevengeRussetData& revenge = RevengeRussetsSpecialEvent::revengeData();
  // The two lists run in parallel, so a position means the same thing in both. The last pair, 63
  // and false, shows progress on something that is not enabled.
  revenge.subjugationProgress = {100, 42, 0, 7, 0, 63};
  revenge.subjugationEnabled = {true, true, false, true, false, false};
  StartSpecialEvent(SpecialEventTypes::RussetRevenge);
}

void ShowCure(Driver&) {
  AddAllResearchPoints(12);
  StartSpecialEvent(SpecialEventTypes::BlightCure);
  // Filled in after the start, so nothing the start does to the accounts can replace these
  // amounts.
  BlightCureSpecialEvent::eventData().Account(Factions::Purple) = 270;
  BlightCureSpecialEvent::eventData().Account(Factions::Russet) = 48;
}

auto RewardsOf(void (*show)(Driver&)) {
  // Nothing is shown yet when the entry is registered. The returned function keeps its own copy of
  // the pointer and calls it when the entry runs.
  return [show](Driver& game) {
    show(game);
    game.Tap("Rewards");
  };
}

void RaiseBlighted(Driver& game) {
  // The land is blighted before CreateBlight runs, so the new faction finds these provinces
  // already infected.
  for (const Ref<Hex_Info>& province : LandOf(Factions::Russet)) GetSystem<IBlightSystem>().AddBlightToTile(*province);
  GetSystem<IBlightedFactionSystem>().CreateBlight();
  AnswerPopups(game);
}

void ShowBlighted(Driver& game) {
  RaiseBlighted(game);
  ShowCure(game);
  // ShowCure leaves its screen open, so it has to be left before the button on the map can be
  // tapped.
  game.Back();
  game.Tap("Blighted");
}

void ShowEveryButton(Driver& game) {
  PlaceMerchant(NearestLand("own"), {});
  RaiseBlighted(game);
  for (const auto show : {ShowCrusade, ShowVote, ShowRevenge, ShowCure}) {
    show(game);
    // Each event's screen is closed before the next one starts, which leaves the events running
    // and the map in view.
    game.Tap("Close");
  }
  game.Wait(3);
}

// The merchant, the five doctors, a clearing and a new infection, around the capital.
void ShowMap(Driver& game) {
  const ProvinceList around = Extension_Methods::FindSurroundingLand(CapitalProvince());
  auto& blight = GetSystem<IBlightSystem>();
  // The clearing on the next line needs blight to clear, so this comes first.
  blight.AddBlightToTile(*around.at(0));
  GetSystem<IManageBlightClear>().StartBlightClear(*around.at(0));
  PlaceMerchant(*around.at(0), {});
  // Starts at 1, because province 0 already has the clearing and the merchant. The number serves
  // as both the doctor's id and the position: six neighbours give doctors 1 to 5 on provinces 1 to
  // 5.
  for (int id = 1; id < Count(around); ++id) PlaceDoctor(id, *around.at(id));
  game.Wait(3);
  AnswerPopups(game);
  // Added after the wait and the popups, so that the infection is still new when the picture is
  // taken.
  blight.AddBlightToTile(*around.at(1));
}

void GreetMerchant(Driver& game) {
  // Set before the meeting, so that the player has potatoes to spend when ShowShop goes on to buy.
  DataReference::SetPlayerPotatoCount(3000);
  PlaceMerchant(NearestLand("own"),
                {"travelling_circus", "journeyman", "long_shovels", "buy_the_park", "flat_pack_tower"});
  game.Tap("Dave");
}

void ShowShop(Driver& game) {
  GreetMerchant(game);
  game.Tap("Show me your wares.");
  game.Tap("Buy Long Shovels");
}

void GreetDoctor(Driver&) {
  Hex_Info& province = NearestLand("own");
  // The loyalty is changed before the doctor is placed and greeted, so the conversation starts
  // with it in force. The click goes straight to the doctor, without a tap on the map.
  province.SetLoyalty(Factions::Red);
  PlaceDoctor(3, province).PlayerClicked();
}

// The longest thing that a doctor says.
void ShowDeal(Driver& game) {
  GreetDoctor(game);
  game.Tap("Could you help this province?");
}

const Register<GalleryEntry> kCrusade({"special-events-crusade", InCampaign, ShowCrusade});
const Register<GalleryEntry> kCrusadeRewards({"special-events-crusade-rewards", InCampaign, RewardsOf(ShowCrusade)});
const Register<GalleryEntry> kVote({"special-events-vote", InCampaign, ShowVote});
const Register<GalleryEntry> kVoteRewards({"special-events-vote-rewards", InCampaign, RewardsOf(ShowVote)});
const Register<GalleryEntry> kRevenge({"special-events-revenge", InCampaign, ShowRevenge});
const Register<GalleryEntry> kCure({"special-events-cure", InCampaign, ShowCure});
const Register<GalleryEntry> kCureRewards({"special-events-cure-rewards", InCampaign, RewardsOf(ShowCure)});
const Register<GalleryEntry> kBlighted({"special-events-blighted", InCampaign, ShowBlighted});
const Register<GalleryEntry> kButtons({"special-events-buttons", InCampaign, ShowEveryButton});
const Register<GalleryEntry> kMap({"special-events-map", InCampaign, ShowMap});
const Register<GalleryEntry> kMerchant({"special-events-merchant", InCampaign, GreetMerchant});
const Register<GalleryEntry> kShop({"special-events-shop", InCampaign, ShowShop});
const Register<GalleryEntry> kDoctor({"special-events-doctor", InCampaign, GreetDoctor});
const Register<GalleryEntry> kDeal({"special-events-doctor-deal", InCampaign, ShowDeal});

}  // namespace
}  // namespace Kolvane
