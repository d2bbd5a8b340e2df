/*
 * Warns the player of factions whose revolt is well advanced, and builds the figure that marks a
 * risen province. RebellionPanel checks the factions every frame to show or hide its alert button,
 * and refills its rows while it is open. The manager does no more than switch the panel on and
 * off, filling the rows first.
 */
#include "factions/ui/rebellion_panel.h"

#include <algorithm>

#include "core/api/faction_descriptions.h"
#include "core/api/hud.h"
#include "factions/api/faction_data.h"
#include "factions/rebel_manager.h"
#include "factions/ui/faction_widgets.h"
#include "map/api/scene_components.h"
#include "platform/animation/animator.h"
#include "platform/base/format.h"
#include "platform/render/sprite_renderer.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

// The limit itself counts: at 79 a faction has no row and does not call up the button, at 80 it
// does both.
bool IsCloseToRebelling(Factions faction) { return FactionOf(faction).RevoltProgress >= 80; }

class RebellionPanelManager final : public IMenuManager {
 public:
  explicit RebellionPanelManager(RebellionPanel& panel) : panel_(panel) {}

  void MenuEnable() override {
    panel_.SetUpMenu();
    panel_.actualPanel->SetActive(true);
  }

  void MenuDisable() override { panel_.actualPanel->SetActive(false); }

 private:
  RebellionPanel& panel_;
};

// The parts are found by type and not by name, so adding another picture, slider or text to the
// row can change which one is found.
Node RebelRow() {
  return ListRow(Picture().Name("Banner").Size(72, 108), Meter(Palette::kDanger, 0, kFullRevoltProgress).Grow())
      .With<RebelProgressInfoMenuComponent>([](RebelProgressInfoMenuComponent& row) {
        row.banner = row.object().GetComponentInChildren<Image>();
        row.slider = row.object().GetComponentInChildren<Slider>();
        row.rebellionProgress = row.object().GetComponentInChildren<Text>();
      });
}

}  // namespace

RebellionPanel& RebellionPanel::AddTo(GameObject& scene) {
  auto& panel = AddObjectWith<RebellionPanel>(scene);
  // One copy of the row for each faction. SetUpMenu looks rows up by the faction's number, so
  // there must be no fewer rows than those numbers need.
  const std::vector<Node> rows(kOriginalComputerFactions.size(), RebelRow().Into(panel.rebelProgressObjects));
  Panel("Rebellion Brewing",
        Label("At 100% a province breaks away and its rebels march on the capital. A truce halts a revolt, and it "
              "fades once its faction has no salt left."),
        Column(rows).Gap(12), SecondaryButton("Don't Show Again").OnTap(panel, &RebellionPanel::DontShowAgain))
      .OnClose(panel, &RebellionPanel::DisableMenu)
      .Into(panel.actualPanel)
      .Hidden()
      .Build(panel);
  // Starts hidden; OnFrame decides when it appears.
  panel.rebellionInfoButton = AddToHud(
      HudSlot::Alerts, RoundButton("icons/rebellion", "Unrest").OnTap(panel, &RebellionPanel::EnableMenu).Hidden());
  return panel;
}

void RebellionPanel::SetUpMenu() {
  for (Factions faction : kOriginalComputerFactions) {
    // The row is chosen by the enum value and not by the place in the list, so the values of these
    // factions must start at 0 and leave no gaps. Rows under the limit are filled too, but stay
    // hidden.
    RebelProgressInfoMenuComponent& row = *rebelProgressObjects.at(ToInt(faction));
    const int progress = FactionOf(faction).RevoltProgress;
    row.object().SetActive(IsCloseToRebelling(faction));
    row.banner->SetPicture(FactionDescriptions().Banner(faction));
    row.slider->SetValue(static_cast<float>(progress));
    row.rebellionProgress->SetText(ToText(progress) + "% Rebel Progress");
  }
}

void RebellionPanel::DontShowAgain() {
  // The flag is what keeps the button away, since OnFrame sets the button again on every frame.
  dontShowAgain = true;
  rebellionInfoButton->SetActive(false);
  DisableMenu();
}

void RebellionPanel::OnFrame() {
  rebellionInfoButton->SetActive(!dontShowAgain && std::ranges::any_of(kOriginalComputerFactions, IsCloseToRebelling));
  // An open panel follows the revolts as they change, so a row comes or goes as its faction
  // crosses the limit.
  if (actualPanel->activeSelf()) SetUpMenu();
}

Shared<IMenuManager> RebellionPanel::CreateManager() { return MakeShared<RebellionPanelManager>(*this); }

void BuildRebellionFigure(GameObject& figure) {
  figure.SetName("Rebellion");
  figure.SetLocalPosition({0, -0.6f, -1});
  figure.AddComponent<Destroy_Component>().secondsDelay = 12;
  AddPotato(figure, "rebel").animator.When([] { return true; }, "Rage", "Idle");

  SpriteSwitcher& flag = figure.AddComponent<SpriteSwitcher>();
  flag.Renderer = AddSprite(figure, "Rebel Flag", "", 0, {-0.85f, 0.05f, 0});
  flag.Renderer->object().SetLocalScale(1.8f);
  // The flags are added in the order of kOriginalComputerFactions, so an index into ImageSwitches
  // is a place in that list. A name of "Red" gives "map/flags/Red_0".
  for (Factions faction : kOriginalComputerFactions)
    flag.ImageSwitches.push_back("map/flags/" + EnumName(faction) + "_0");
}

}  // namespace Kolvane
