/*
 * Drives the screen where tactics are bought with tactic points, and tests numeric requirement and
 * condition codes against the capital, the player's alignment or a province. Page turns, taps and
 * unlocking all end in selecting(), which stores the page and the tactic and redraws the widgets
 * from them. One `tac` indexes a tactic list, its icons and its unlocked flags alike, so the three
 * must stay in step. The lists and widgets have to be in place before OnCreate() makes the first
 * selection.
 */
#include "military/tactics/tactic_script.h"
#include <algorithm>
#include "core/api/data_handler.h"
#include "core/api/debug_commands.h"
#include "core/api/hud.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "military/tactics/tactic_texts.h"
#include "military/ui/war_effects.h"
#include "platform/base/containers.h"
#include "platform/base/numbers.h"
#include "theme/theme.h"
#include "theme/unlock_component.h"

namespace Kolvane {
namespace {

// Condition codes double as indexes into the result of previewParameters(): 0 to 3 are biomes, 4
// to 7 the modifiers in the order listed here, and 11 to 17 the generations.
constexpr int kFirstModifierCondition = 4;
constexpr std::array kConditionModifiers = {"Arid", "Arctic", "Mountainous", "River"};
constexpr int kHasBuilding = 8;
constexpr int kLoyalToOwner = 10;
constexpr int kFirstGeneration = 11;
constexpr int kAlways = 19;

// Codes 1 to 8 ask for at least that Gen in the capital's army, so a Gen of 3 meets codes 1 to 3.
// Codes 9 to 14 are an alignment plus 9, so 11 needs alignment 2. Any other code counts as met.
bool IsMet(int requirement) {
  if (requirement >= 1 && requirement <= 8) return CapitalProvince().army()->Gen >= requirement;
  if (requirement >= 9 && requirement <= 14) return ToInt(DataReference::PlayerAlignment()) == requirement - 9;
  return true;
}

Node TextRow(std::string text) { return text.empty() ? Node() : Label(std::move(text)).Left(); }

std::vector<Node> EffectRows(const Tactic_Parameter& aspect) {
  std::vector<Node> rows;
  for (int effect = 0; effect < Count(aspect.effects); ++effect) rows.push_back(TextRow(EffectText(aspect, effect)));
  return rows;
}

void Celebrate(GameObject& parent, const std::string& name, const std::string& icon) {
  Ref<Button> close;
  // Captures `close` by reference because the button is put into it only later, by Into(); the
  // lambda must therefore run before Celebrate() returns.
  const auto wire = [&close](Unlock_Component& unlock) {
    unlock.close = close;
    unlock.setEndable();
  };
  Panel("Tactics", Title("TACTIC UNLOCKED").Name("Top Text"),
        Icon(icon, 240).Name("Unlocked Image").AlignSelf(Alignment::Center), Heading(name).Name("Bottom Text"),
        PrimaryButton("Splendid").Into(close))
      .With<Unlock_Component>(wire)
      .Build(parent);
}

const DebugCommand kTacticPoints(
    "getTacticPointsM8", "Tactic points +5",
    [](double points) { Tactic_Script::Instance()->addTacticPointsEffect(ToInt(points)); }, 5);

}  // namespace

// Growing the flags keeps their first entry, which starts as true, and adds false ones, so the
// first tactic of each page is unlocked from the start.
void Tactic_Script::OnCreate() {
  tacticUnlocked[0].resize(offensiveTacticList.size());
  tacticUnlocked[1].resize(defensiveTacticList.size());
  selecting(0, 0);
}

const Tactic_Class& Tactic_Script::TacticAt(int type, int tac) const {
  return (type == 0 ? offensiveTacticList : defensiveTacticList).at(tac);
}

// An unknown type changes nothing. `tac` must be a valid index, since at() throws otherwise.
void Tactic_Script::selecting(int type, int tac) {
  if (type != 0 && type != 1) return;
  currentlyShowing_ = type;
  tacticDisplayed_ = tac;
  const Tactic_Class& tactic = TacticAt(type, tac);
  titleOfSection->SetText(type == 0 ? "Offensive" : "Defensive");
  for (int page = 0; page < 2; ++page) tacticButtonContent[page]->SetActive(page == type);
  nameText->SetText(tactic.tacticName);
  descriptionText->SetText(tactic.tacticDescription);
  tacticIcon->SetPicture((type == 0 ? offensiveIcons : defensiveIcons).at(tac));
  pointsText->SetText(Format("{0}/{1}", tacticPoints_, tactic.unlockPoints));
  effectsDescription(tactic);
  unlockButton->SetVisible(!tacticUnlocked[type][tac]);
  // Unmet requirements are reported ahead of missing points, and the reason is empty when neither
  // stands in the way.
  unlockButton->SetDisabledReason(!CheckIfUnlockable(type, tac)         ? "Its requirements are not met"
                                  : tacticPoints_ < tactic.unlockPoints ? "Not enough tactic points"
                                                                        : "");
}

void Tactic_Script::effectsDescription(const Tactic_Class& tactic) {
  std::vector<Node> rows;
  for (int requirement : tactic.unlockRequirements) rows.push_back(TextRow(RequirementText(requirement)));
  rows.push_back(TextRow(BattleRateText(tactic.battleRate)));
  for (const Tactic_Parameter& aspect : tactic.tacticAspects) {
    if (aspect.parameter == kAlways) {
      rows.push_back(EffectRows(aspect));
    } else if (aspect.parameter >= 0 && aspect.parameter < Count(parameterIcons)) {
      rows.push_back(ListRow(Icon(parameterIcons[aspect.parameter], 96).Name("Conditional Icon"),
                             Column(EffectRows(aspect)).Name("Effects List").Grow()));
    }
  }
  // The old rows go first, or those of the tactic shown before would stay above the new ones.
  tacticEffectContent->DestroyChildren();
  Column(rows).Build(tacticEffectContent);
}

// With two pages, both directions lead to the other one.
void Tactic_Script::changeTacticButton(bool /*right*/) { selecting(1 - currentlyShowing_, 0); }

// Tests neither points nor requirements; selecting() does that when it sets the button's disabled
// reason. The closing selecting() call hides the button and shows the reduced points.
void Tactic_Script::unlockTactic() {
  const Tactic_Class& tactic = TacticAt(currentlyShowing_, tacticDisplayed_);
  tacticUnlocked[currentlyShowing_][tacticDisplayed_] = true;
  Celebrate(*screen, tactic.tacticName, tacticIcon->picture());
  tacticPoints_ -= tactic.unlockPoints;
  selecting(currentlyShowing_, tacticDisplayed_);
}

void Tactic_Script::addTacticPointsEffect(int points) {
  addTacticPoints(points);
  FloatFrom(HudSlotObject(HudSlot::Military), Format("+{0}", points), "modifiers/Tactic");
}

// Leaves the points out of account. A tactic without requirements passes, as all_of is true for an
// empty list.
bool Tactic_Script::CheckIfUnlockable(int type, int tac) const {
  const std::vector<int>& requirements = TacticAt(type, tac).unlockRequirements;
  return std::all_of(requirements.begin(), requirements.end(), IsMet);
}

std::vector<bool> Tactic_Script::previewParameters(const GameObject& province) {
  const Hex_Info& land = *province.GetComponent<Hex_Info>();
  std::vector<bool> holds(NUMBER_OF_TACTIC_PARAMETERS);
  if (land.biome() < kFirstModifierCondition) holds.at(land.biome()) = true;
  for (int i = 0; i < Count(kConditionModifiers); ++i)
    holds[kFirstModifierCondition + i] = land.HasModifier(kConditionModifiers[i]);
  holds[kHasBuilding] = land.building() != 0;
  holds[kLoyalToOwner] = land.loyalty() == land.occupation();
  // A Gen of 3 sets codes 11, 12 and 13, so a higher generation also meets the lower ones. The cap
  // of 7 ends the run at 17, short of kAlways and of the end of the list.
  for (int i = 0; i < std::min(land.army()->Gen, 7); ++i) holds[kFirstGeneration + i] = true;
  holds[kAlways] = true;
  return holds;
}

std::string Tactic_Script::descriptionGeneration(const Tactic_Parameter& tP, int effectNum) {
  return EffectText(tP, effectNum);
}

}  // namespace Kolvane
