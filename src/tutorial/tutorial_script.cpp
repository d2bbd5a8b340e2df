/*
 * Turns a tutorial's TOML file into two flat lists linked by index: each stage holds the number of
 * its lesson, and each lesson the index of its first stage. LoadTutorial walks the lessons in file
 * order, ReadStage fills one stage from its table, and ReadPermission maps a name to a member
 * function of the container. Unknown keys and contradictory stages fail here, before a stage is
 * shown.
 */
#include "tutorial/tutorial_script.h"

#include <array>

#include "core/api/tutorial_system.h"
#include "platform/base/containers.h"
#include "platform/base/format.h"
#include "platform/data/data_value.h"

namespace Kolvane {
namespace {

// The position is the tutorial's index, so the order matters; at() throws for an index beyond it.
constexpr std::array<const char*, kTutorialCount> kFiles = {"main", "rivalry", "siege"};

TutorialStage::Permission ReadPermission(const DataValue& name) {
  // A permission needs a row here before a file can name it.
  static constexpr std::pair<const char*, TutorialStage::Permission> kPermissions[] = {
      {"TapOnlyCapital", &TutorialSystemContainer::TapOnlyCapital},
      {"TapOnlyPlayerLandAccess", &TutorialSystemContainer::TapOnlyPlayerLandAccess},
      {"TapOnlyEnemyLand", &TutorialSystemContainer::TapOnlyEnemyLand},
      {"OnlyBuild", &TutorialSystemContainer::OnlyBuild},
      {"OnlyAttack", &TutorialSystemContainer::OnlyAttack},
      {"OnlySpy", &TutorialSystemContainer::OnlySpy},
      {"MenuOnlyResearch", &TutorialSystemContainer::MenuOnlyResearch},
      {"MenuOnlyMilitary", &TutorialSystemContainer::MenuOnlyMilitary},
      {"MenuOnlyFactions", &TutorialSystemContainer::MenuOnlyFactions}};
  for (const auto& [known, permission] : kPermissions) {
    if (name.Text() == known) return permission;
  }
  name.Fail("unknown permission");
}

TutorialStage ReadStage(const DataValue& data) {
  data.AllowOnly({"say", "motion", "card", "land", "widget", "picture", "tap", "allow", "assassin", "only_if", "button",
                  "until", "until_shown", "until_hidden"});
  TutorialStage stage;
  stage.text = data["say"].Text();
  stage.motion = data["motion"].Enum(PotatoMotion::Idle);
  stage.card = data["card"].Enum(CardPlace::Beside);
  // Read only when present, so that a missing key stays empty instead of becoming a province.
  if (data["land"]) stage.land = data["land"].Enum<StageLand>();
  stage.widget = data["widget"].Text("");
  stage.picture = data["picture"].Text("");
  stage.tappable = data["tap"].Bool(false);
  for (const DataValue& name : data["allow"].Items()) stage.permissions.push_back(ReadPermission(name));
  stage.sendsAssassin = data["assassin"].Bool(false);
  if (data["only_if"]) stage.onlyIf = data["only_if"].Enum<StageGoal>();
  stage.until = data["until"].Enum(StageGoal::Never);
  stage.untilShown = data["until_shown"].Text("");
  stage.untilHidden = data["until_hidden"].Text("");
  // Without a tap or an until key the player could not get on, so such a stage gets a "Next"
  // button unless the file labels it otherwise.
  const bool endsByItself = stage.tappable || data["until"] || data["until_shown"] || data["until_hidden"];
  stage.button = data["button"].Text(endsByItself ? "" : "Next");

  // The sequencer tries land first, so a widget given as well would be lit only if the province
  // were missing.
  if (stage.land && !stage.widget.empty()) data.Fail("a stage lights either land or a widget");
  if (stage.tappable && !stage.HasTarget()) data.Fail("there is nothing to tap");
  return stage;
}

}  // namespace

TutorialScript LoadTutorial(int index) {
  const DataValue file = LoadToml(Format("data/tutorials/{0}.toml", kFiles.at(index)));
  file.AllowOnly({"lesson"});
  TutorialScript script;
  for (const DataValue& lesson : file["lesson"].Items()) {
    lesson.AllowOnly({"title", "over_menu", "stage"});
    // An empty lesson's firstStage would point at the next lesson's stage, or past the end.
    if (lesson["stage"].size() == 0) lesson.Fail("a lesson needs a stage");
    for (const DataValue& stage : lesson["stage"].Items()) {
      script.stages.push_back(ReadStage(stage));
      // The lesson itself is added after its stages, so the present count is the index it will
      // get.
      script.stages.back().lesson = Count(script.lessons);
    }
    // With 5 earlier stages and 3 of its own, the count is now 8 and firstStage is 5.
    script.lessons.push_back({.title = lesson["title"].Text(),
                              .overMenu = lesson["over_menu"].Bool(false),
                              .firstStage = Count(script.stages) - static_cast<int>(lesson["stage"].size())});
  }
  if (script.lessons.empty()) file.Fail("a tutorial needs a lesson");
  return script;
}

}  // namespace Kolvane
