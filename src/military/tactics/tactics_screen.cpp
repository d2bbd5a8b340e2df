/*
 * Reads the tactics from their TOML file and builds the hidden page that shows them.
 * InstallTactics() creates the Tactic_Script, fills its lists and then lays out the widgets,
 * storing references to them in the script's fields through Into(). The script later writes to
 * those fields, and taps on the page call back into it.
 */
#include "military/tactics/tactic_script.h"
#include "platform/base/containers.h"
#include "platform/data/data_value.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

// Effects and amounts are read as pairs by EffectText(), so a difference in length is refused at
// load time. The chances may be shorter, since a missing one means that no chance is stated.
Tactic_Parameter ReadAspect(const DataValue& row) {
  row.AllowOnly({"condition", "effects", "amounts", "chances"});
  Tactic_Parameter aspect(row["effects"].Ints(), row["amounts"].Doubles(), row["chances"].Doubles());
  aspect.parameter = row["condition"].Int();
  if (aspect.effects.size() != aspect.amounts.size()) row.Fail("each effect needs one amount");
  return aspect;
}

void ReadTactics(const DataValue& rows, std::vector<Tactic_Class>& tactics, std::vector<std::string>& icons) {
  // Opening the screen and turning a page both select tactic 0, so neither list may be empty.
  if (rows.size() == 0) rows.Fail("expected at least one tactic");
  for (const DataValue& row : rows.Items()) {
    row.AllowOnly({"name", "description", "icon", "points", "requirements", "battle_rate", "aspects"});
    // A row without a battle rate gets the value for which BattleRateText() returns nothing. The
    // aspects start empty and are appended below.
    tactics.push_back({row["name"].Text(),
                       row["description"].Text(),
                       row["points"].Int(),
                       row["requirements"].Ints(),
                       row["battle_rate"].Double(Tactic_Class::kUnstatedBattleRate),
                       {}});
    for (const DataValue& aspect : row["aspects"].Items()) tactics.back().tacticAspects.push_back(ReadAspect(aspect));
    // One icon is added for each tactic, which keeps both lists on the same index.
    icons.push_back(row["icon"].Text());
  }
}

// Each button carries its own type and index into selecting(). The grid is stored by type so that
// selecting() can show one page's buttons and hide the other's.
Node TacticButtons(Tactic_Script& tactics, int type, const std::vector<Tactic_Class>& list,
                   const std::vector<std::string>& icons) {
  std::vector<Node> buttons;
  for (int tac = 0; tac < Count(list); ++tac) {
    buttons.push_back(
        TileButton(icons[tac], list[tac].tacticName).OnTap(tactics, &Tactic_Script::selecting, type, tac));
  }
  return Grid(3, buttons).Into(tactics.tacticButtonContent[type]);
}

}  // namespace

void LoadTactics(Tactic_Script& tactics) {
  const DataValue file = LoadToml("data/military/tactics.toml");
  file.AllowOnly({"condition_icons", "offensive", "defensive"});
  tactics.parameterIcons = file["condition_icons"].Texts();
  // The pictures are indexed by condition code and cover 0 to 7, the biomes and the modifiers.
  if (tactics.parameterIcons.size() != 8) file["condition_icons"].Fail("expected eight pictures");
  ReadTactics(file["offensive"], tactics.offensiveTacticList, tactics.offensiveIcons);
  ReadTactics(file["defensive"], tactics.defensiveTacticList, tactics.defensiveIcons);
}

void InstallTactics(GameObject& scene) {
  auto& tactics = StartUpObject(scene).AddComponent<Tactic_Script>();
  // Must come before the page is built, because TacticButtons() makes its buttons from the loaded
  // lists.
  LoadTactics(tactics);
  Page("Tactics",
       Row(IconButton("icons/back").OnTap(tactics, &Tactic_Script::changeTacticButton, false),
           Title().Grow().Into(tactics.titleOfSection),
           IconButton("icons/next").OnTap(tactics, &Tactic_Script::changeTacticButton, true)),
       TacticButtons(tactics, 0, tactics.offensiveTacticList, tactics.offensiveIcons),
       TacticButtons(tactics, 1, tactics.defensiveTacticList, tactics.defensiveIcons),
       ListRow(Icon("", 160).Into(tactics.tacticIcon),
               Column(Heading().Left().Into(tactics.nameText), Label().Left().Into(tactics.descriptionText)).Grow()),
       Scroll(Inset().Into(tactics.tacticEffectContent),
              ListNote("An effect with a picture beside it holds only in a battle fought on that land.")),
       StatRow("modifiers/Tactic", "Tactic Points").Into(tactics.pointsText),
       GoldButton("Unlock", "icons/unlock").Into(tactics.unlockButton).OnTap(tactics, &Tactic_Script::unlockTactic))
      .OnClose([&tactics] { tactics.screen->SetActive(false); })
      .Into(tactics.screen)
      .Hidden()
      .Build(tactics);
}

}  // namespace Kolvane
