#include "menu/skills/skill_tree.h"

#include "menu/api/profile.h"
#include "menu/skills/skills_menu.h"
#include "menu/skills/unlock_skills.h"
#include "platform/base/containers.h"
#include "platform/base/format.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

constexpr float kColumnWidth = 200;
constexpr float kRowHeight = 236;
constexpr float kHexagonSize = 196;
constexpr float kTopMargin = 16;

Node SkillButton() {
  const Node level = Stack(Caption().Heavy().Name("Level")).Background(Palette::kPaper, 22).Border(Palette::kInk, 4);
  return Stack(Icon("map/flat", kHexagonSize).Tint(Palette::kInk), Icon("map/flat", kHexagonSize - 14).Name("Hexagon"),
               Icon("", 108).Name("Skill"), Node(level).Size(116, 46).At(Place::Bottom, 0, 12))
      .Size(kHexagonSize)
      .OnTap(nullptr)
      .With<UnlockSkillComponent>()
      .Then([](Widget& button) {
        auto& displayer = button.object().AddComponent<Skill_Displayer>();
        displayer.innerHexagon = Node::Part<Image>(button, "Hexagon");
        displayer.skillIcon = Node::Part<Image>(button, "Skill");
        displayer.levelText = Node::Part<Text>(button, "Level");
      });
}

}  // namespace

void Skill_Displayer::InitializeInfo() {
  UnlockSkillComponent& purchase = *object().GetComponent<UnlockSkillComponent>();
  purchase.SetPurchasePrice(skillInfo->cost);
  purchase.skillType = skillInfo->skillType;
  object().GetComponent<Button>()->onClick.Connect(*this, [this] { skillMenu->OpenSkillUnlockMenu(*this); });
}

void Skill_Displayer::SetColors(Color color) {
  innerHexagon->SetColor(color);
  // The icon has colours of its own, which only a wash leaves readable.
  skillIcon->SetColor(Lerp(color, kWhite, IsLight(color) ? 0.85f : 0.35f));
}

void Skill_Displayer::SetImage(std::string picture) { skillIcon->SetPicture(std::move(picture)); }

void Skill_Tree::DisplayTemplate() {
  const std::vector<SkillNodes> rows = ArrangeInRows(allSkillNodes);
  object().GetComponent<Widget>()->EditLayout().height = kTopMargin + kRowHeight * static_cast<float>(rows.size());
  for (int row = 0; row < Count(rows); ++row) {
    for (const Shared<MainMenuSkillNode>& node : rows[row]) PlaceButton(node, row);
    if (row > 0) DisplayConnections(rows[row], rows[row - 1]);
  }
  UpdateObject();
}

void Skill_Tree::PlaceButton(const Shared<MainMenuSkillNode>& node, int row) {
  const float x = kColumnWidth * (static_cast<float>(node->column) - (columnCount - 1) / 2.0f);
  Ref<Skill_Displayer>& button = skillDictionary[node->skillType];
  SkillButton()
      .Name(node->skillName)
      .At(Place::Top, x, kTopMargin + kRowHeight * static_cast<float>(row))
      .Into(button)
      .Build(*this);
  button->skillInfo = node;
  button->skillMenu = skillMenu;
  button->SetImage(node->icon);
  button->InitializeInfo();
}

void Skill_Tree::DisplayConnections(const SkillNodes& row, const SkillNodes& rowAbove) {
  for (const Shared<MainMenuSkillNode>& node : row) {
    Skill_Displayer& button = *skillDictionary.at(node->skillType);
    for (const Shared<MainMenuSkillNode>& parent : rowAbove) {
      if (!Contains(node->dependencies, parent->skillType)) continue;
      Node::Of<LinkLine>("Line").Fill().Into(button.lines).Build(*this)->SetAsFirstSibling();
      LinkLine& line = *button.lines.back();
      line.from = button.object().GetComponent<Widget>();
      line.to = skillDictionary.at(parent->skillType)->object().GetComponent<Widget>();
      line.thickness = 14;
    }
  }
}

void Skill_Tree::UpdateObject() {
  for (const auto& [skill, button] : skillDictionary) SetUpButtonGraphics(*button);
}

void Skill_Tree::SetUpButtonGraphics(Skill_Displayer& button) const {
  const MainMenuSkillNode& node = *button.skillInfo;
  const int level = Profile().SkillLevel(node.skillType);
  const bool available = node.DependenciesMet();
  button.SetColors(level == MAX_SKILL_LEVEL ? finishedRuneColor : available ? node.iconColor : disabledRuneColor);
  button.levelText->SetText(Format("{0}/{1}", level, MAX_SKILL_LEVEL));
  for (const Ref<LinkLine>& line : button.lines) {
    const SkillType parent = line->to->object().GetComponent<Skill_Displayer>()->skillInfo->skillType;
    line->SetColor(Profile().SkillLevel(parent) > 0 ? Palette::kRusset : Palette::kSand);
  }
}

Node SkillTree(Skills_Menu& menu) {
  return Stack().Name("Hexagons").With<Skill_Tree>([&menu](Skill_Tree& tree) { tree.skillMenu = menu; });
}

}  // namespace Kolvane
