/*
 * Builds the hexagon buttons of the skill tree and colours them by what the profile has learnt.
 * `SkillTree` supplies the nodes and a button prefab, from which the base class lays out the
 * buttons at start. The base class then calls `SetUpButtonGraphics` for each button, at first and
 * again whenever the tree is updated. A tap passes the hexagon to the menu, which opens its panel.
 */
#include "menu/skills/skill_tree.h"

#include "menu/api/profile.h"
#include "menu/skills/skills_menu.h"
#include "menu/skills/unlock_skills.h"
#include "platform/base/format.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

constexpr float kHexagonSize = 196;

// The part names given here must match those looked up below, since the displayer finds its
// hexagon, icon and level text by name.
Node SkillButton() {
  const Node level = Stack(Caption().Heavy().Name("Level")).Background(Palette::kPaper, 22).Border(Palette::kInk, 4);
  return Stack(Icon("map/flat", kHexagonSize).Tint(Palette::kInk), Icon("map/flat", kHexagonSize - 14).Name("Hexagon"),
               Icon("", 108).Name("Skill"), Node(level).Size(116, 46).At(Place::Bottom, 0, 12))
      .Size(kHexagonSize)
      .OnTap(nullptr)
      .With<UnlockSkillComponent>()
      .Then([](Widget& button) {
        auto& displayer = button.object().AddComponent<Skill_Displayer>();
        displayer.panelButton = button.object().GetComponent<Button>();
        displayer.innerHexagon = Node::Part<Image>(button, "Hexagon");
        displayer.skillIcon = Node::Part<Image>(button, "Skill");
        displayer.levelText = Node::Part<Text>(button, "Level");
      });
}

}  // namespace

// Needs `skillInfo`, and is to run once for a button, as each run connects another handler.
// `skillMenu` is still unset at this point; the handler reads it at the tap, after
// `SetUpButtonGraphics` has filled it in.
void Skill_Displayer::InitializeInfo() {
  UnlockSkillComponent& purchase = *object().GetComponent<UnlockSkillComponent>();
  purchase.SetPurchasePrice(skillInfo->cost);
  purchase.skillType = skillInfo->skillType;
  panelButton->onClick.Connect(*this, [this] { skillMenu->OpenSkillUnlockMenu(*this); });
}

void Skill_Displayer::SetColors(Color color) {
  innerHexagon->SetColor(color);
  // The icon has colours of its own, which only a wash leaves readable.
  skillIcon->SetColor(Lerp(color, kWhite, IsLight(color) ? 0.85f : 0.35f));
}

void Skill_Displayer::SetImage(std::string picture) { skillIcon->SetPicture(std::move(picture)); }

void Skill_Tree::SetUpButtonGraphics(SkillContainer& container) const {
  // The cast relies on `SkillButton` putting a Skill_Displayer on each button of this tree.
  auto& button = static_cast<Skill_Displayer&>(container);
  const MainMenuSkillNode& node = *button.skillInfo;
  const int level = Profile().SkillLevel(node.skillType);
  const bool available = node.DependenciesMet();
  button.skillMenu = skillMenu;
  button.SetImage(node.icon);
  // The full level is tested first, so a skill at 10 shows the finished colour whatever its
  // dependencies say.
  button.SetColors(level == MAX_SKILL_LEVEL ? finishedRuneColor : available ? node.iconColor : disabledRuneColor);
  button.levelText->SetText(Format("{0}/{1}", level, MAX_SKILL_LEVEL));
  for (const Ref<LinkLine>& line : button.lines) {
    // A line ends at the parent's widget, whose object also holds the parent's displayer. One
    // learnt level of that parent is enough to highlight the line.
    const SkillType parent = line->to->object().GetComponent<Skill_Displayer>()->skillInfo->skillType;
    line->SetColor(Profile().SkillLevel(parent) > 0 ? Palette::kRusset : Lerp(Palette::kSand, disabledRuneColor, 0.3f));
  }
}

Node SkillTree(Skills_Menu& menu) {
  return Stack().Name("Hexagons").With<Skill_Tree>([&menu](Skill_Tree& tree) {
    // The layout at start reads the nodes and the prefab, so both have to be in place by then.
    tree.allSkillNodes = LoadSkillNodes();
    tree.treeButtonPrefab = SkillButton();
    tree.skillMenu = menu;
  });
}

}  // namespace Kolvane
