#include "military/ui/map_markers.h"
#include "map/api/hex_info.h"
#include "military/api/brawler.h"
#include "military/api/raids.h"
#include "military/api/sieges.h"
#include "military/battles/figures.h"
#include "platform/animation/curves.h"
#include "platform/render/sprite_renderer.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

Node SiegeBoard(Siege_Script& siege) {
  return Card(Heading().FontSize(30).Into(siege.titleText), ProgressBar(Palette::kDanger).Height(40).Into(siege.health),
              Label().FontSize(30).Into(siege.waitWave))
      .Padding(16, 14)
      .Gap(6)
      .Width(380)
      .InWorld();
}

void AddAlarmRing(GameObject& marker, float y) {
  SpriteRenderer& ring = AddSprite(marker, "Alarm", "effects/ring", 0, {0, y, -0.5f});
  const auto pulse = [&ring](float t) {
    ring.object().SetLocalScale(0.3f + 0.55f * EaseOut(t));
    ring.tint = Palette::kDanger.WithAlpha(1 - t);
  };
  ring.object().AddComponent<Animator>().AddState({.name = "Pulse", .seconds = 1.2f, .pose = pulse, .loops = true});
}

void AddRaider(GameObject& marker, Vec3 place) {
  const PotatoFigure raider = AddMapPotato(marker.AddChild("Raider", place), "troop_Infantry");
  raider.rig.SetFacingRight(false);
  raider.animator.When([] { return true; }, "Rage", "Idle");
}

}  // namespace

Siege_Script& PlaceSiegeMarker(Hex_Info& city) {
  const auto build = [&city](GameObject& object) {
    object.SetName("Siege");
    auto& siege = object.AddComponent<Siege_Script>();
    siege.siegeCanvas = SiegeBoard(siege).Build(object);
    siege.siegeCanvas->SetLocalPosition({0, 1.7f});
    siege.RussetGeneral = Instantiate(GeneralTemplate, object, BrawlerOffset(city, BattleSide::Attacker))
                              .GetComponent<Battle_Potato_Script>();
    object.AddComponent<Automatic_Renderer_Reference_Component>();
  };
  return *Instantiate(build, city.object()).GetComponent<Siege_Script>();
}

RaidContainer& PlaceRaidMarker(Hex_Info& province) {
  const float lift = province.city() || province.capital() ? 0 : 0.5f;
  const auto build = [lift](GameObject& object) {
    object.SetName("Raid");
    auto& raid = object.AddComponent<RaidContainer>();
    Bubble(Icon("icons/raid", 48), Heading().FontSize(34).Tint(Palette::kLoss).Into(raid.RaidText))
        .InWorld()
        .Build(object)
        ->SetLocalPosition({0, 0.35f});
    AddAlarmRing(object, -lift);
    AddRaider(object, {0.5f, -0.6f, -1});
    object.AddComponent<Automatic_Renderer_Reference_Component>();
  };
  return *Instantiate(build, province.object(), {0, lift}).GetComponent<RaidContainer>();
}

}  // namespace Kolvane
