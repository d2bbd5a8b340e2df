/*
 * Registers the pictures of the faction menus, happiness, unrest, rebellion and policies. The
 * pictures of sides form a chain: OpenOnceSidesAreTaken prepares Green and opens its page,
 * ChooseAlly and ChooseRival go on from there, and ViewAlly and ViewRival confirm the choice. If a
 * control early in the chain changes its name, every picture further along fails with it. The
 * other pictures set their own data and then open a menu or set off the event.
 */
#include "ai/api/intatergence_data.h"
#include "factions/api/faction_data.h"
#include "factions/api/faction_menus.h"
#include "factions/api/policies.h"
#include "factions/api/policy_data.h"
#include "factions/api/rebels.h"
#include "factions/api/relations.h"
#include "notifications/api/event_effects.h"
#include "playtest/campaign.h"
#include "playtest/gallery.h"
#include "playtest/popups.h"
#include "playtest/registry.h"
#include "research/api/research.h"

namespace Kolvane {
namespace {

// Green's sides, rebels and modifiers are written before the first tap, so the page opens with
// them.
void OpenOnceSidesAreTaken(Driver& game) {
  FactionData& green = FactionOf(Factions::Green);
  green.Rival = Factions::White;
  green.Alignment = Factions::Fingerling;
  green.SetRebelValues({46, 60, 215, 1});
  AddFactionModifier(Factions::Green, "Garrisons", ModifierImages::HP, {{FactionModifierEffects::AllHP, 0.08}});
  // Carries two effects where the modifier above has one, so the page shows both kinds.
  AddFactionModifier(Factions::Green, "Old Grudge", ModifierImages::Salt,
                     {{FactionModifierEffects::SaltinessGain, 1}, {FactionModifierEffects::TrainAddition, 5}});
  game.Tap("Factions");
  game.Tap("Green");
}

void ChooseAlly(Driver& game) {
  OpenOnceSidesAreTaken(game);
  game.Tap("Our Alignment");
}

// The order matters: the alliance is made, the pop-ups it raises are answered, and only then are
// 80 points added to it.
void ViewAlly(Driver& game) {
  ChooseAlly(game);
  game.Tap("Align");
  AnswerPopups(game);
  AddAlignment(80);
}

void ChooseRival(Driver& game) {
  OpenOnceSidesAreTaken(game);
  game.Tap("Our Rivalry");
  // Moves on by one, so ViewRival declares the second faction offered, whereas ViewAlly aligns
  // with the first.
  game.Tap("Next");
}

void ViewRival(Driver& game) {
  ChooseRival(game);
  game.Tap("Declare Rival");
  AnswerPopups(game);
  AddRivalry(37);
}

void OpenInMisery(Driver&) {
  // Purge depends on this flag: it taps the button that the menu then has.
  GetData<IntatergenceData>().BigSpuder = true;
  DataReference::SetHappiness(20);
  OpenHappinessMenu();
}

void Purge(Driver& game) {
  OpenInMisery(game);
  game.Tap("Big Spuder");
}

void WarnOfRebels(Driver& game) {
  // Each faction gets a different progress, five lower for each step in the enum: value 1 gives
  // 90, value 2 gives 85 and value 3 gives 80.
  for (Factions faction : kOriginalComputerFactions) FactionOf(faction).RevoltProgress = 95 - 5 * ToInt(faction);
  game.Tap("Unrest");
}

void Rebel(Driver&) {
  // The size is set before the rebellion breaks out, since it is to break out with it.
  FactionOf(Factions::Purple).RevoltSize = 120;
  GetSystem<IManageRebels>().PopRebellion(Factions::Purple, FactionTable());
}

// The unlocked policies are replaced first, so the search for five new ones starts from a known
// list. The offers and the points must be in place before the menu opens.
void OfferFivePolicies(Driver& game) {
  PolicyDataClass& data = GetData<PolicyDataClass>();
  data.UnlockedPolicies = {PolicyNames::Daimyo, PolicyNames::JudicialBranch, PolicyNames::FarmlandTaxes};
  GetSystem<IPolicySystem>().FindNewPolicies(data.PoliciesToCurrentlyChooseFrom, 5);
  GetSystem<IResearchMaster>().SetPoints(ResearchTree::Stability, 20);
  OpenPolicyMenu();
  game.Tap("Offer 2");
}

// The factions before any side is taken, to set beside kMenu.
const Register<GalleryEntry> kStart({"factions-start", InCampaign, [](Driver& game) { game.Tap("Factions"); }});
const Register<GalleryEntry> kMenu({"factions-menu", InCampaign, OpenOnceSidesAreTaken});
const Register<GalleryEntry> kChooseAlly({"factions-alignment-choice", InCampaign, ChooseAlly});
const Register<GalleryEntry> kAlly({"factions-alignment", InCampaign, ViewAlly});
const Register<GalleryEntry> kReform({"factions-reform", InCampaign, [](Driver& game) {
                                        ViewAlly(game);
                                        game.Tap("Reform");
                                      }});
const Register<GalleryEntry> kChooseRival({"factions-rivalry-choice", InCampaign, ChooseRival});
const Register<GalleryEntry> kRival({"factions-rivalry", InCampaign, ViewRival});
const Register<GalleryEntry> kHappy({"factions-happiness", InCampaign, [](Driver&) { OpenHappinessMenu(); }});
const Register<GalleryEntry> kUnhappy({"factions-unhappiness", InCampaign, OpenInMisery});
const Register<GalleryEntry> kPurge({"factions-purge", InCampaign, Purge});
const Register<GalleryEntry> kWarning({"factions-rebellion-warning", InCampaign, WarnOfRebels});
const Register<GalleryEntry> kRebel({"factions-rebellion", InCampaign, Rebel});
// The policy menu as a new campaign has it, without the unlocked policies and points of kPolicies.
const Register<GalleryEntry> kFirstPolicies({"factions-policies-start", InCampaign, [](Driver&) { OpenPolicyMenu(); }});
const Register<GalleryEntry> kPolicies({"factions-policies", InCampaign, OfferFivePolicies});

}  // namespace
}  // namespace Kolvane
