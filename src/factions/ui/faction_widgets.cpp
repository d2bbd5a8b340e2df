/*
 * Builds the pieces that several faction screens share, and refreshes those whose content changes.
 * The builders hand back Nodes and put the resulting widgets or figures into variables that the
 * caller passes by reference, so these must still exist when the Node is built.
 */
#include "factions/ui/faction_widgets.h"

#include "core/api/extension_methods.h"
#include "core/api/modifier.h"
#include "platform/animation/animator.h"
#include "theme/backdrop.h"
#include "theme/modifier_row.h"
#include "theme/swipe_menu.h"
#include "theme/theme.h"

namespace Kolvane {

PotatoFigure AddMenuPotato(GameObject& stage, std::string_view character) {
  const PotatoFigure potato = AddPotato(stage, character);
  potato.animator.unscaledTime = true;
  return potato;
}

Node LeaderFigures(FactionSceneObjectDictionary& figures, float height, PotatoMood mood) {
  return Figure(height, 2.6f).Name("Leaders").Set<FigureView>([&figures, mood](FigureView& view) {
    // The leaders are all made at once and kept, so a change of faction only has to switch which
    // object is active.
    for (Factions faction : kOriginalComputerFactions) {
      const PotatoFigure leader = AddMenuPotato(view.stage(), "leader_" + EnumName(faction));
      leader.rig.SetMood(mood);
      leader.object.SetActive(false);
      figures.Add(faction, leader.object);
    }
  });
}

Node LeaderInHall(FactionSceneObjectDictionary& figures, Ref<Image>& banner, PotatoMood mood) {
  // The leader keeps to the hall's floor, in the proportions that it has in a hall of 1000 by 625.
  const Node leaders =
      LeaderFigures(figures, 0, mood).Set<FigureView>([](FigureView& view) { view.unitsHigh = 3.08f; });
  // 1000 / 625 is the 1.6 set as the aspect here, so the room keeps its shape at whatever size it
  // gets.
  return Diorama("menu/stage", leaders)
      .Add(Picture().Size(160, 240).At(Place::TopLeft, 50, 16).Into(banner))
      .Aspect(1.6f)
      .Grow();
}

Node FactionChooser(Component& reactable, Ref<Text>& title, Ref<Text>& description, std::string advice) {
  std::vector<Node> panels;
  // A card's place in this loop is the index reported for a swipe, and Menu_PlayerAlignment casts
  // that index straight to Factions. The list must therefore run in the order of the enum's
  // numbers, from 0.
  for (Factions faction : kOriginalComputerFactions) {
    panels.push_back(Card(Icon("factions/" + EnumName(faction), 300).AlignSelf(Alignment::Center)));
  }
  return Column(SwipeSelector(reactable, panels), OutlinedLabel("", 64).Into(title),
                Label().FontSize(40).Into(description), Spacer(), Caption(std::move(advice)))
      .Grow();
}

Node RefusalNote(std::string reason) { return Heading(std::move(reason)).Tint(Palette::kLoss).MinHeight(124); }

Node Meter(Color color, int least, int most) {
  return ProgressBar(color).Height(64).FontSize(38).Set<Slider>(
      [least, most](Slider& bar) { bar.SetRange(static_cast<float>(least), static_cast<float>(most)); });
}

void ShowInFactionColor(Text& text, std::string words, Factions faction) {
  text.SetText(std::move(words));
  text.SetColor(ColorOfFaction(faction));
}

void ShowModifierRows(Widget& list, const std::vector<Shared<Modifier_Class>>& modifiers) {
  // The old rows are looked up before the new ones are built, as both kinds carry the same tag.
  // With no modifiers, the list is simply cleared of them.
  for (const Ref<GameObject>& row : Extension_Methods::GetChildrenWithTag(list.object(), "UI Effect")) Destroy(row);
  for (const Shared<Modifier_Class>& mod : modifiers) {
    ModifierRow(mod->Picture(), mod->name, mod->FactionModifierDescription()).Build(list);
  }
}

}  // namespace Kolvane
