#include "military/ui/map_markers.h"

#include <algorithm>
#include <cmath>

#include "core/api/extension_methods.h"
#include "core/api/hud.h"
#include "map/api/hex_info.h"
#include "map/api/scene_components.h"
#include "map/api/tapping.h"
#include "map/api/touch_camera.h"
#include "military/api/brawler.h"
#include "military/api/raids.h"
#include "military/api/sieges.h"
#include "military/battles/figures.h"
#include "platform/animation/curves.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/world_canvas.h"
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

// A siege's board stands over its city, where the ring opened on the city would cover its title and its time. While the
// ring is open there, the board stands on its own side of the ring: above the ring's name tag when it stands over the
// province above, else below the ring's buttons. A ring that opens where that leaves the board no room between the bars
// slides the map just far enough. The board goes back when the ring closes, and keeps inside the window's sides.
class SiegeBoardPlace final : public Component {
 public:
  explicit SiegeBoardPlace(Hex_Info& city) : city_(&city) {}

 private:
  void OnStart() override { home_ = object().localPosition(); }

  // It is moved only when it must be, so that a still map stays still.
  void OnLateFrame() override {
    const Rect ring = city_ ? RingArea(*city_) : Rect{};
    const Vec3 place = InsideTheWindow(object(), ring.IsEmpty() ? home_ : ClearOf(ring));
    if (place != object().localPosition()) object().SetLocalPosition(place);
    ringWasOpen_ = !ring.IsEmpty();
  }

  Vec3 ClearOf(const Rect& ring) {
    constexpr float kGap = 16;
    const Ref<Widget> board = object().GetComponent<Widget>();
    const Ref<WorldCanvas> canvas = object().GetComponent<WorldCanvas>();
    const float perUnit = canvas ? Length(canvas->ToScreen().xAxis) * canvas->unitsPerWorldUnit : 0;
    if (!board || perUnit <= 0) return home_;
    const Rect home = board->screenRect().Moved({0, (object().localPosition().y - home_.y) * perUnit});
    const bool above = home_.y > 0;
    if (!ringWasOpen_) {
      const Rect map = MapBetweenBars();
      MakeRoom(above ? map.y + home.height + kGap - ring.y : map.yMax() - home.height - kGap - ring.yMax());
    }
    const float shift = above ? ring.y - kGap - home.yMax() : ring.yMax() + kGap - home.y;
    return home_ + Vec3{0, -shift / perUnit};
  }

  // Slides the map down by `way` on the screen, or up when it is less than 0, when the board lacks that much room.
  void MakeRoom(float way) const {
    if (home_.y > 0 ? way <= 0 : way >= 0) return;
    const Vec2 place = city_->object().position().xy();
    const Vec2 seen = Camera::WorldToCanvas(place);
    TouchCamera::Main().BringIntoView(place, {seen.x, seen.y + way, 0, 0});
  }

  Ref<Hex_Info> city_;
  Vec3 home_;
  bool ringWasOpen_ = false;
};

void AddAlarmRing(GameObject& marker, float y) {
  SpriteRenderer& ring = AddSprite(marker, "Alarm", "effects/ring", 0, {0, y, -0.5f});
  const auto pulse = [&ring](float t) {
    ring.object().SetLocalScale(0.3f + 0.55f * EaseOut(t));
    ring.tint = Palette::kDanger.WithAlpha(1 - t);
  };
  ring.object().AddComponent<Animator>().AddState({.name = "Pulse", .seconds = 1.2f, .pose = pulse, .loops = true});
}

// A raid's bubble stands aside for the board of a siege on its province or next door, which is larger and would hide
// it, and for the pins and timers on its province and next door, which are drawn over it. It goes whichever way is
// shortest but down, where its raider stands.
class RaidBubble final : public Component {
 public:
  Ref<GameObject> bubble;
  Vec3 home;
  std::vector<Ref<Hex_Info>> nearby;  // its own province too

 private:
  // It is moved only when it must be, so that a still map stays still. A place aside that is still clear is kept,
  // so that the bubble does not bob with a pin that bobs.
  void OnLateFrame() override {
    if (!bubble->GetComponent<Widget>()) return;
    const Vec3 here = bubble->localPosition();
    Vec3 place = PlaceFrom(home);
    if (place != home && PlaceFrom(here) == here) place = here;
    if (place != here) bubble->SetLocalPosition(place);
  }

  // Standing aside for one thing can bring it onto another, as a later raid's bubble that rises above the earlier one
  // onto the pin next door, so it looks again a few times.
  Vec3 PlaceFrom(Vec3 place) const {
    constexpr int kLooks = 4;
    for (int look = 0; look < kLooks; ++look) {
      const Vec3 before = place;
      for (const Ref<Hex_Info>& province : nearby) {
        const Ref<Siege_Script> siege = province ? GetSystem<ISiegeHandler>().GetActiveSiege(*province) : nullptr;
        const Ref<Widget> board = siege && siege->siegeCanvas ? siege->siegeCanvas->GetComponent<Widget>() : nullptr;
        if (board) place = StandAside(*bubble, place, board->screenRect());
      }
      place = AboveEarlierRaids(ClearOfPins(place));
      if (place == before) break;
    }
    return InsideTheWindow(*bubble, place);
  }

  // Two raids can fall on one province, as when two rebellions march on the capital at once. Each later bubble stands
  // clear of those before it, so that no raid's time is hidden under another's.
  Vec3 AboveEarlierRaids(Vec3 place) const {
    for (const std::unique_ptr<GameObject>& sibling : object().parent()->childList()) {
      if (sibling.get() == &object()) break;
      const Ref<RaidBubble> earlier = sibling->activeInHierarchy() ? sibling->GetComponent<RaidBubble>() : nullptr;
      const Ref<Widget> theirs = earlier && earlier->bubble ? earlier->bubble->GetComponent<Widget>() : nullptr;
      if (theirs) place = StandAside(*bubble, place, theirs->screenRect());
    }
    return place;
  }

  // A harvest's pin, a building's timer or a reward to tap, each shown on a canvas of its own. Other raids' bubbles
  // are left to `AboveEarlierRaids`.
  Vec3 ClearOfPins(Vec3 place) const {
    for (const Ref<Hex_Info>& province : nearby) {
      if (!province) continue;
      for (const Ref<WorldCanvas>& canvas : province->object().GetComponentsInChildren<WorldCanvas>()) {
        if (!canvas->enabled() || !canvas->object().activeInHierarchy()) continue;
        const GameObject& marker = canvas->object().parent() ? *canvas->object().parent() : canvas->object();
        if (marker.GetComponent<RaidBubble>()) continue;
        const Ref<Widget> pin = canvas->object().GetComponent<Widget>();
        if (pin && pin->visible()) place = StandAside(*bubble, place, pin->screenRect());
      }
    }
    return place;
  }
};

// The board of a siege stands over its city, on the province above, unless that is the capital, which it would hide.
bool CapitalIsAbove(const Hex_Info& city) {
  const Vec3 here = city.object().position();
  return std::ranges::any_of(Extension_Methods::FindSurroundingLand(city), [&here](const Ref<Hex_Info>& province) {
    const Vec3 there = province->object().position();
    return province->capital() && there.y > here.y && std::abs(there.x - here.x) < 0.5f;
  });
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
    siege.siegeCanvas->SetLocalPosition({0, CapitalIsAbove(city) ? -1.7f : 1.7f});
    siege.siegeCanvas->AddComponent<SiegeBoardPlace>(city);
    siege.RussetGeneral = Instantiate(GeneralTemplate, object, BrawlerOffset(city, BattleSide::Attacker))
                              .GetComponent<Battle_Potato_Script>();
    object.AddComponent<Automatic_Renderer_Reference_Component>();
  };
  return *Instantiate(build, city.object()).GetComponent<Siege_Script>();
}

RaidContainer& PlaceRaidMarker(Hex_Info& province) {
  const float lift = province.city() || province.capital() ? 0 : 0.5f;
  const auto build = [lift, &province](GameObject& object) {
    object.SetName("Raid");
    auto& raid = object.AddComponent<RaidContainer>();
    auto& bubble = object.AddComponent<RaidBubble>();
    bubble.bubble = Bubble(Icon("icons/raid", 48), Heading().FontSize(34).Tint(Palette::kLoss).Into(raid.RaidText))
                        .InWorld()
                        .Build(object);
    bubble.home = {0, 0.35f};
    bubble.bubble->SetLocalPosition(bubble.home);
    bubble.nearby = Extension_Methods::FindSurroundingLand(province);
    bubble.nearby.emplace_back(&province);
    AddAlarmRing(object, -lift);
    AddRaider(object, {0.5f, -0.6f, -1});
    object.AddComponent<Automatic_Renderer_Reference_Component>();
  };
  return *Instantiate(build, province.object(), {0, lift}).GetComponent<RaidContainer>();
}

}  // namespace Kolvane
