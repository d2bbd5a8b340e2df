#include "platform/base/format.h"
#include "playtest/driver.h"
#include "playtest/registry.h"
#include "playtest/script.h"
#include "research/research_manager.h"
#include "research/research_master.h"
#include "research/ui/research_displayer.h"
#include "research/ui/skill_info.h"

namespace Kolvane {
namespace {

// What stands before the technology is waived, and its tree holds just its cost; buying it is left to taps.
void Afford(Driver& game, const std::string& name) {
  for (ResearchTree tree : EnumValues<ResearchTree>()) {
    Research_Manager& manager = GetSystem<Research_Master>().TreeOf(tree);
    for (const Ref<SkillInfo>& skill : manager.display().allButtons) {
      if (skill->node.skillName != name) continue;
      skill->node.dependencies.clear();
      manager.SetPoints(skill->node.cost);
      manager.display().ReloadVisuals();
      game.RunFrames();
      return;
    }
  }
  throw PlayError(Format("No technology is called \"{0}\".", name));
}

const Register<Step> kAfford({"afford", "TECHNOLOGY", Afford});

}  // namespace
}  // namespace Kolvane
