/*
 * Registers two checks that hand the pictures of the tactics and the relics to CheckPicture, each
 * with a text that tells where it is named.
 */
#include "military/relics/relic_manager.h"
#include "military/tactics/tactic_script.h"
#include "playtest/content.h"
#include "playtest/registry.h"

namespace Kolvane {
namespace {

void CheckTactics(Driver&) {
  Tactic_Script tactics;
  // Fills the object it is given, so it must run before the icon lists are read.
  LoadTactics(tactics);
  for (const auto& icons : {tactics.offensiveIcons, tactics.defensiveIcons, tactics.parameterIcons}) {
    for (const std::string& icon : icons) CheckPicture(icon, "tactics.toml");
  }
}

void CheckRelics(Driver&) {
  for (const Shared<Relic>& relic : LoadRelics()) CheckPicture(relic->image, relic->relicName);
}

const Register<ContentCheck> kTactics({"military-tactics", CheckTactics});
const Register<ContentCheck> kRelics({"military-relics", CheckRelics});

}  // namespace

}  // namespace Kolvane
