#include <algorithm>

#include "core/api/data_handler.h"
#include "map/api/graphics.h"
#include "military/api/battle_script.h"
#include "military/api/brawler.h"
#include "military/api/military_data.h"
#include "platform/base/format.h"
#include "platform/base/numbers.h"
#include "platform/render/camera.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

// The player's side fills green and the enemy's red, whichever side attacks.
Node HealthBarFace(HealthBar_Component& bar, bool ours) {
  const Node die = Stack(Heading("0").Into(bar.dieText))
                       .Size(64, 56)
                       .Background(kWhite, 14)
                       .Border(Palette::kInk, 4)
                       .AlignSelf(Alignment::Center)
                       .Into(bar.dieObject);
  const Node plate =
      Column(Heading().FontSize(30).Lines(1).Into(bar.healthText),
             ProgressBar(ours ? Palette::kGo : Palette::kDanger).Height(22).MinWidth(0).Into(bar.greenStrip))
          .Name("Health Board")
          .Background(Palette::kPaper, 16)
          .Border(Palette::kInk, 4)
          .Padding(10, 4, 10, 10)
          .Gap(0);
  // Over the pin of a harvest ripe on the province, which is drawn over timers, for the few seconds of the fight.
  return Column(die, plate).Gap(2).Justify(Alignment::End).Size(190, 150).InWorld(2);
}

}  // namespace

void HealthBar_Component::OnCreate() {
  showDie = GetData<MilitaryData>().showDie;
  dieObject->SetActive(showDie);
}

void HealthBar_Component::setHealth() {
  const Battle_Class& battle = *bS->BattleInfo;
  const double health = attacker ? battle.attackerValues.HP : battle.defenderValues.HP;
  const double start = attacker ? battle.aStartHP : battle.dStartHP;
  greenStrip->SetValue(start > 0 ? static_cast<float>(health / start) : 0);
  // The last blow may strike deeper than the health that was left; the bar stops at none.
  healthText->SetText(Format("{0} HP", ToInt(std::max(health, 0.0))));
  if (showDie) dieText->SetText(ToText(attacker ? battle.attackerRoll : battle.defenderRoll));
}

void HealthBar_Component::OnFrame() {
  if (!followPotato || !bS) return object().Destroy();
  setHealth();
}

HealthBar_Component& AddHealthBar(Battle_Potato_Script& brawler, Battle_Script& battle, BattleSide side) {
  const auto build = [&](GameObject& object) {
    object.SetName("Health Bar Canvas");
    object.SetTag("Health Bar");
    auto& bar = object.AddComponent<HealthBar_Component>();
    bar.bS = battle;
    bar.followPotato = brawler.object();
    bar.guiCamera = Camera::Main();
    bar.attacker = side == BattleSide::Attacker;
    // Outwards, so that the two bars keep clear of each other.
    const ArmyClass& army = bar.attacker ? *battle.BattleInfo->attackerTroops : *battle.BattleInfo->defenderTroops;
    HealthBarFace(bar, army.Faction == Factions::Russet)
        .Build(object)
        ->SetLocalPosition({bar.attacker ? 0.3f : -0.3f, 0.7f});
    object.AddComponent<Automatic_Renderer_Reference_Component>();
    bar.setHealth();
  };
  return *Instantiate(build, brawler.object(), {0, 0.5f}).GetComponent<HealthBar_Component>();
}

}  // namespace Kolvane
