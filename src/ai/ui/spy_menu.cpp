/*
 * Builds the espionage sheet and runs it while it is open. AddTo lays the widgets out once,
 * hidden, and binds their taps to the menu, which passes them on to the manager made by
 * CreateManager. On opening, the manager takes the tapped province as its target, fills in the
 * texts and shows the buttons that fit that province. ViewMission then records a choice, and
 * StartLocalSelectedMission hands it to the espionage system with the province and closes the
 * sheet. The mission type indexes the texts, the buttons and the pictures alike, so all three must
 * keep the same order.
 */
#include "ai/ui/spy_menu.h"

#include "ai/espionage/espionage_system.h"
#include "core/api/data_handler.h"
#include "core/api/extension_methods.h"
#include "core/api/menu_cover.h"
#include "core/api/tutorial_helper.h"
#include "core/api/world_data.h"
#include "map/api/hex_info.h"
#include "map/api/ring_menus.h"
#include "map/api/tapping.h"
#include "platform/base/format.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

struct MissionTexts {
  const char* button;
  const char* name;
  const char* description;
};

// The index is the mission type, so the entries must follow the numbering in SpyMission. One entry
// more than kCount fails to compile, but one too few compiles and leaves null texts at the end.
constexpr std::array<MissionTexts, SpyMission::kCount> kMissions = {{
    {"Steal", "RESEARCH ESPIONAGE",
     "Infiltrate their research sector to steal research points for your own uses. Not helpful if you've eclipsed them "
     "in research."},
    {"Scout", "MILITARY SCOUTING",
     "Infiltrate their military to know an estimate of their numbers. It is wise to scout before you decide to blindly "
     "attack."},
    {"Assassinate", "ASSASSINATION",
     "Attempt to assassinate their leaders, causing their armies to crumble. Beware if they find out it's you."},
    {"Explore", "EXPLORATION",
     "Scout the area surrounding the region to peacefully explore the world. There's a whole world out there!"},
    {"Annex", "DIPLOMACY",
     "Attempt to engage in a diplomatic endeavor with the region in an attempt to annex them to our empire."},
    {"Frighten", "FEAR MONGERING",
     "Seed fear in the hearts of your enemies to passively gain rivalry points every minute."},
    {"Enrich", "CULTURE ENRICHMENT",
     "Enrich your friends with your wonderful culture to passively gain alignment points every minute."},
    {"Infect", "BLIGHT INFECTION", "Infect the province with the blight to weaken your enemies."},
}};

constexpr Color kNoSpyFree{1, 0, 0, 1};

// The picture files are numbered like the types: type 3 gives "missions/3".
std::string MissionImage(int type) { return Format("missions/{0}", type); }

// Research needs an owner to steal from, while the blight asks only that blightFired is set and
// the province is not yet blighted. On unclaimed land both flags below are false, so annexing is
// offered there once data.Diplomacy is set, but the rival and alignment missions are not. Types
// without a case, kMilitary among them, are offered everywhere.
bool IsOffered(int type, const Hex_Info& target) {
  const IntatergenceData& data = GetData<IntatergenceData>();
  // Unclaimed land must not pass for the ally's or the rival's while the player has none.
  const bool rivals = !target.IsUnclaimed() && target.occupation() == DataReference::PlayerRival();
  const bool allys = !target.IsUnclaimed() && target.occupation() == DataReference::PlayerAlignment();
  switch (type) {
    case SpyMission::kResearch:
      return !target.IsUnclaimed();
    case SpyMission::kDiplomatic:
      return data.Diplomacy && !rivals;
    case SpyMission::kRivalGeneration:
      return data.RivalGeneration && rivals;
    case SpyMission::kAlignmentGeneration:
      return data.AlignmentGeneration && allys;
    case SpyMission::kBlightInfection:
      return GetData<WorldData>().blightFired && !target.IsBlighted();
    default:
      return true;
  }
}

class IntatergenceMenuManager final : public IIntatergenceMenuManager {
 public:
  explicit IntatergenceMenuManager(IntatergenceMenu& menu) : menu_(menu) {}

  // The province must be set first, because ViewMission works out the mission's time from it.
  // Starting on kMilitary is sure to work: IsOffered never hides its button, and ViewMission does
  // not ask the tutorial about it.
  void MenuEnable() override {
    currentHex_ = GetSystem<ITapSystem>().Target();
    cover_.Open(menu_.InfiltrationPopup);
    menu_.provinceName->SetText(currentHex_->provinceName());
    UpdateObject();
    ViewMission(SpyMission::kMilitary);
    for (int type = 0; type < SpyMission::kCount; ++type) {
      menu_.missionButtons[type]->SetVisible(IsOffered(type, *currentHex_));
    }
  }

  void MenuDisable() override { cover_.Close(); }

  // With 2 of 3 spies free this shows "2/3" and "2/3 Available"; with none free the second text
  // turns red. It leaves the province and the chosen mission alone, so it can run again while the
  // sheet is open.
  void UpdateObject() override {
    const IntatergenceData& data = GetData<IntatergenceData>();
    const std::string spies = Format("{0}/{1}", data.spyTatoCount, data.spyTatoMax);
    menu_.availableSpies->SetText(spies);
    menu_.spyTatoDisplay->SetText(spies + " Available");
    menu_.spyTatoDisplay->SetColor(data.spyTatoCount > 0 ? kWhite : kNoSpyFree);
  }

  // A choice the tutorial refuses returns before anything changes, so the earlier mission stays
  // selected and lit. MenuEnable must have run before, since the time depends on currentHex_.
  void ViewMission(int type) override {
    if (type != SpyMission::kMilitary && RefusedByTutorial()) return;
    localMissionSelected_ = type;
    menu_.missionNameText->SetText(kMissions.at(type).name);
    menu_.missionDescriptionText->SetText(kMissions.at(type).description);
    menu_.estimatedTime->SetText("ETA: " + Extension_Methods::timeDescription(MissionSeconds(type, *currentHex_)));
    menu_.missionRepresentation->SetPicture(MissionImage(type));
    // Recolours the hidden buttons too, so that no earlier choice stays lit.
    for (int other = 0; other < SpyMission::kCount; ++other) {
      menu_.missionButtons[other]->SetColor(other == type ? Palette::kTabOn : Palette::kTabOff);
    }
  }

  // Sends the last choice that ViewMission accepted, then closes the sheet without looking at an
  // outcome.
  void StartLocalSelectedMission() override {
    GetSystem<IIntatergenceSystem>().StartMission(localMissionSelected_, *currentHex_);
    menu_.DisableMenu();
  }

 private:
  // The menu passes itself in when it makes the manager, so the manager must not be used once the
  // menu is gone.
  IntatergenceMenu& menu_;
  PanelCover cover_;
  Ref<Hex_Info> currentHex_;
  int localMissionSelected_ = SpyMission::kMilitary;
};

Node MissionButtons(IntatergenceMenu& menu) {
  Node buttons = Grid(4).Gap(12);
  for (int type = 0; type < SpyMission::kCount; ++type) {
    // Each pass files one tile, in type order, because the manager looks a button up as
    // missionButtons[type].
    buttons.Add(TileButton(MissionImage(type), kMissions[type].button)
                    .Into(menu.missionButtons)
                    .OnTap(menu, &IntatergenceMenu::ViewMission, type));
  }
  return buttons;
}

// High enough for the longest description, so that the buttons stay where they are.
Node MissionCard(IntatergenceMenu& menu) {
  return ListRow(Icon("", 190).Into(menu.missionRepresentation),
                 Column(Heading().Left().Into(menu.missionNameText),
                        Label().FontSize(34).Left().Into(menu.missionDescriptionText))
                     .Gap(6)
                     .Grow())
      .MinHeight(290);
}

}  // namespace

IntatergenceMenu& IntatergenceMenu::AddTo(GameObject& scene) {
  auto& menu = AddObjectWith<IntatergenceMenu>(scene);
  Sheet("Espionage",
        Row(Title().Left().Lines(1).Grow().Into(menu.provinceName), Cost("icons/spy").Into(menu.availableSpies)),
        MissionButtons(menu), MissionCard(menu),
        EvenRow(StatPill("icons/hourglass").Into(menu.estimatedTime), StatPill("icons/spy").Into(menu.spyTatoDisplay)),
        PrimaryButton("Send Spy", "icons/mask").OnTap(menu, &IntatergenceMenu::StartLocalSelectedMission))
      .OnClose(menu, &IntatergenceMenu::DisableMenu)
      .KeepsUp(menu, &IntatergenceMenu::UpdateObject)
      .Into(menu.InfiltrationPopup)
      .Hidden()
      .Build(menu);
  // Lets the province's ring menus reach this sheet.
  RingMenus::OfScene().spyMenu = menu;
  return menu;
}

Shared<IIntatergenceMenuManager> IntatergenceMenu::CreateManager() {
  return MakeShared<IntatergenceMenuManager>(*this);
}

}  // namespace Kolvane
