/*
 * Registers the pictures of the main menu and the screens behind it. Reached makes most of them
 * from a short script for RunScript with one command to a line, such as "tap Skills" or "wait
 * 0.5". Unless an entry names another setting, it starts from AsAVeteran, which fills the profile
 * so that the shop, skills and wardrobe have something to show. Entries for a new player use
 * InMainMenu instead.
 */
#include "core/api/game_saver.h"
#include "menu/api/customization.h"
#include "menu/main_menu_script.h"
#include "menu/road/loading_screen.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "playtest/campaign.h"
#include "playtest/gallery.h"
#include "playtest/script.h"

namespace Kolvane {
namespace {

// Gives the first, third, fifth item and so on. The switch flips for owned items too, so the
// pattern follows the place in the list, and the check keeps an item from being added twice.
void OwnEveryOtherCosmetic() {
  bool give = false;
  for (const Shared<CustomizationObject>& item : GetSystem<ICustomizationObjectList>().CompleteCustomizationList()) {
    give = !give;
    if (give && !IsOwned(*item)) Profile().AddOwnedCustomizationItem(item->itemInformation);
  }
}

void LearnSomeSkills() {
  using enum SkillType;
  const std::pair<SkillType, int> levels[] = {{TapOutput1, 10}, {StartingPotatoes1, 4}, {InfAP1, 3}, {InfHP1, 1}};
  for (const auto& [skill, level] : levels) {
    // Levels are added one at a time, so TapOutput1 takes ten calls and InfHP1 takes one.
    for (int i = 0; i < level; ++i) Profile().AddSkillLevel(skill);
  }
}

// The menu of somebody who has played for a while, and has a campaign to continue.
void AsAVeteran(Driver& game) {
  // The save and the hat are written before the menu is launched, so that it finds them as it
  // starts. The profile is changed after that.
  Files::Write(SAVE_FILE_NAME, "");
  Preferences::SetString(kHatCodeKey, "wizard_hat");
  InMainMenu(game);
  Profile().prestige = 1840;
  Profile().goldChips = 950;
  Profile().gemDust = 425;
  Profile().SetGreatestVictoryPoint(Difficulty::Hard, GameModes::Standard, 43250);
  Profile().SetIncidentStatus(IncidentType::RedPurpleWar, true);
  OwnEveryOtherCosmetic();
  LearnSomeSkills();
}

// Shows the screen by hand without starting a load, so it stays up for the picture. The last tip
// is always used, which keeps the text the same from run to run.
void ShowLoading(Driver&) {
  const Loading_Script& loading = *Main_Menu_Script::Instance->load;
  loading.tipText->SetText(Loading_Script::tips.back());
  loading.loadingScreenObj->SetActive(true);
}

GalleryEntry Reached(std::string name, std::string steps, Setting setting = AsAVeteran) {
  return {"menu-" + name, setting, [steps](Driver& game) { RunScript(game, steps); }};
}

// Swipes(2) gives "tap Next", "wait 0.5" and the same two lines again. The text ends with a line
// break, so another command can be added straight after it. Only 0 ends the recursion, so the
// count must not be negative.
std::string Swipes(int count) { return count == 0 ? "" : "tap Next\nwait 0.5\n" + Swipes(count - 1); }

// Reached returns a GalleryEntry, from which Register can deduce its type; the entries written in
// braces have to name it.
const Register<GalleryEntry> kEntries[] = {
    Register<GalleryEntry>({"menu-opening", EmptyStage, [](Driver& game) { game.Launch(); }}),
    Register<GalleryEntry>({"menu-loading", InMainMenu, ShowLoading}),
    Register(Reached("world-new-player", "", InMainMenu)),
    Register(Reached("world", Swipes(5))),
    Register(Reached("difficulty", "tap New Campaign\n" + Swipes(2))),
    Register(Reached("difficulty-deathwish", "tap New Campaign\n" + Swipes(5))),
    Register(Reached("custom", Swipes(5) + "tap New Campaign")),
    Register(Reached("deity", "tap Deity")),
    Register(Reached("deity-for-sale", "tap Deity\n" + Swipes(6))),
    Register(Reached("settings", "tap Settings")),
    Register(Reached("settings-in-campaign", "tap Settings", InCampaign)),
    Register(Reached("skills", "tap Skills")),
    Register(Reached("skill", "tap Skills\ntap Root Cellar")),
    Register(Reached("skill-locked", "tap Skills\ntap Living Legend", InMainMenu)),
    Register(Reached("incidents", "tap Skills\ntap Incidents")),
    Register(Reached("incident", "tap Skills\ntap Incidents\ntap The Forgotten Eye")),
    Register(Reached("incident-details", "tap Skills\ntap Incidents\ntap The Green Civil War\ntap Details")),
    Register(Reached("wardrobe", "tap Wardrobe")),
    Register(Reached("wardrobe-weapons", "tap Wardrobe\ntap Weapons")),
    Register(Reached("wardrobe-collection", "tap Wardrobe\ntap Collection")),
    Register(Reached("shop", "tap Shop")),
    Register(Reached("shop-odds", "tap Shop\ntap Rare Shovel Odds")),
    Register(Reached("shop-digging", "tap Shop\ntap Buy Common Shovel")),
    Register(Reached("shop-finds", "tap Shop\ntap Buy Ultimate Shovel\nwait 1.2")),
};

}  // namespace
}  // namespace Kolvane
