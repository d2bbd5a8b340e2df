/*
 * Registers four content checks on the menu's data: cosmetics, skills, incidents and the table of
 * difficulties. They look for two things: pictures named by the data, which are handed to
 * CheckPicture, and gaps between an enumeration or rule and the data that should cover it, which
 * are logged as errors. The cosmetics and incidents checks launch the game first, because they
 * read a game system and the components of the loaded scene; the other two leave the driver
 * unused.
 */
#include "menu/cosmetics/catalogue.h"
#include "menu/skills/incidents.h"
#include "menu/skills/skill_tree.h"
#include "military/api/weapon.h"
#include "platform/base/containers.h"
#include "platform/base/log.h"
#include "platform/data/data_value.h"
#include "platform/scene/scenes.h"
#include "playtest/content.h"

namespace Kolvane {
namespace {

void CheckLooks(const CustomizationObject& item) {
  for (const std::string& picture : {item.UIDisplayObject, item.hatSpriteMesh, item.hatSpriteMeshCenterpiece,
                                     item.spriteMeshObject, item.bodySpriteMesh}) {
    if (!picture.empty()) CheckPicture(picture, item.itemID());
  }
  if (item.weaponInfo) CheckPicture(item.weaponInfo->WeaponImage, item.itemID());
}

void CheckCosmetics(Driver& game) {
  game.Launch();
  const auto& catalogue = GetSystem<ICustomizationObjectList>();
  std::vector<CustomizationItemRarity> dugUp;
  for (const Shared<CustomizationObject>& item : catalogue.CompleteCustomizationList()) {
    CheckLooks(*item);
    if (item->availableForLootBox) dugUp.push_back(item->itemRarity);
  }
  // A rarity passes as soon as one item that has it is available for the loot box, so duplicates
  // in the list do no harm.
  for (CustomizationItemRarity rarity : EnumValues<CustomizationItemRarity>()) {
    if (!Contains(dugUp, rarity)) Log::Error("No shovel can find anything {0}.", rarity);
  }
  // These items are named outside the catalogue, by the profile or here, so each must be found by
  // its kind and id together.
  std::vector<PremiumCustomizationItem> namedByRules = Profile().FetchListOfOwnedItems();
  const PremiumCustomizationItem kingsSword{PremiumItemTypes::Weapon, "blight_flamberge"};
  namedByRules.push_back(kingsSword);
  for (const auto& [kind, id] : namedByRules) {
    if (!catalogue.GetCustomization(kind, id)) Log::Error("The catalogue lacks the {0} {1}.", kind, id);
  }
}

void CheckRow(const SkillNodes& row, const std::vector<SkillType>& rowAbove) {
  std::vector<int> taken;
  for (const Shared<MainMenuSkillNode>& node : row) {
    CheckPicture(node->icon, node->skillName);
    // A column may be used once in a row and must lie below columnCount: were that 5, column 4
    // would be the last to pass.
    if (Contains(taken, node->column) || node->column >= Skill_Tree::columnCount) {
      Log::Error("There is no room for {0} in column {1}.", node->skillType, node->column);
    }
    taken.push_back(node->column);
    for (SkillType parent : node->dependencies) {
      if (!Contains(rowAbove, parent)) Log::Error("{0} is not in the row above {1}.", parent, node->skillType);
    }
  }
}

void CheckSkills(Driver&) {
  // Counts as placed from the start, so that the value for no skill is not reported as out of
  // reach.
  std::vector<SkillType> placed = {SkillType::NO_SKILL};
  // Empty for the first row, so a node there that has any dependency is reported.
  std::vector<SkillType> rowAbove;
  for (const SkillNodes& row : ArrangeInRows(LoadSkillNodes())) {
    CheckRow(row, rowAbove);
    // Replaced only after the row is checked: a node that depends on a neighbour in its own row is
    // reported.
    rowAbove.clear();
    for (const Shared<MainMenuSkillNode>& node : row) rowAbove.push_back(node->skillType);
    placed.insert(placed.end(), rowAbove.begin(), rowAbove.end());
  }
  for (SkillType skill : EnumValues<SkillType>()) {
    if (!Contains(placed, skill)) Log::Error("The skill {0} cannot be reached.", skill);
  }
}

void CheckIncidents(Driver& game) {
  game.Launch();
  std::vector<IncidentType> onSale;
  for (const Ref<IncidentInfo>& entry : Scenes::ActiveRoot().GetComponentsInChildren<IncidentInfo>()) {
    CheckPicture(entry->representativeImage, ToText(entry->incidentType));
    onSale.push_back(entry->incidentType);
  }
  for (IncidentType incident : EnumValues<IncidentType>()) {
    if (!Contains(onSale, incident)) Log::Error("The incident {0} is not on sale.", incident);
  }
}

void CheckPages(Driver&) {
  for (const DataValue& row : LoadToml("data/menu/difficulties.toml").Items()) {
    CheckPicture("figure/outfits/" + row["opponent"].Text(), row.Where());
  }
}

const Register<ContentCheck> kCosmetics({"menu-cosmetics", CheckCosmetics});
const Register<ContentCheck> kSkills({"menu-skills", CheckSkills});
const Register<ContentCheck> kIncidents({"menu-incidents", CheckIncidents});
const Register<ContentCheck> kPages({"menu-pages", CheckPages});

}  // namespace
}  // namespace Kolvane
