#include "map/ui/radial_menu.h"

#include <algorithm>

#include "construction/api/building_data.h"
#include "construction/api/construction.h"
#include "core/api/audio_helper.h"
#include "core/api/data_handler.h"
#include "core/api/hud.h"
#include "core/api/menu.h"
#include "core/api/popup.h"
#include "core/api/tutorial_helper.h"
#include "factions/api/faction_data.h"
#include "factions/api/happiness.h"
#include "map/api/hex_info.h"
#include "map/api/map_list.h"
#include "map/api/province_info.h"
#include "map/api/ring_menus.h"
#include "map/api/scene_components.h"
#include "map/api/tapping.h"
#include "map/api/touch_camera.h"
#include "map/ui/popup_order.h"
#include "platform/base/containers.h"
#include "platform/base/log.h"
#include "platform/render/affine.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/storage/preferences.h"
#include "platform/ui/widget.h"
#include "platform/ui/world_canvas.h"
#include "special_events/api/blight.h"
#include "special_events/api/wanderer.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

constexpr float kRadius = 180;

// What the row under the top bar shows, the visitors and the clay pot, on the screen.
std::vector<Rect> CourtBoxes() {
  std::vector<Rect> boxes;
  for (const std::unique_ptr<GameObject>& child : HudSlotObject(HudSlot::Court).childList()) {
    const Ref<Widget> box = child->activeInHierarchy() ? child->GetComponent<Widget>() : nullptr;
    if (box && box->visible()) boxes.push_back(box->screenRect());
  }
  return boxes;
}

// Where the ring's centre leaves all of it on the screen, clear of the bars and the buttons at the edges. The alerts
// down the right side grow with what is going on, so the ring keeps clear of as many as are shown; and its name tag
// keeps below the visitors and the clay pot under the top bar, which would hide its start.
Rect RoomForRing() {
  constexpr float kSide = kRadius + 90, kTop = kRadius + 390, kBottom = kRadius + 360;
  constexpr float kTagReach = kRadius + 160;  // from the ring's centre to the top of its name tag, with a gap
  const Rect screen = Screen::safeArea();
  Rect room{screen.x + kSide, screen.y + kTop, screen.width - 2 * kSide, screen.height - kTop - kBottom};
  const Ref<Widget> alerts = HudSlotObject(HudSlot::Alerts).GetComponent<Widget>();
  const Rect shown = alerts ? alerts->screenRect() : Rect{};
  if (!shown.IsEmpty()) room.width = std::max(0.f, std::min(room.xMax(), shown.x - kSide) - room.x);
  for (const Rect& box : CourtBoxes()) {
    const float below = box.yMax() + kTagReach;
    if (below > room.y) room.height = std::max(0.f, room.yMax() - below), room.y = below;
  }
  return room;
}

// Clockwise from the top.
Node OnRing(Node node, float degrees) {
  const Vec2 place = Rotated({0, -kRadius}, degrees);
  return node.At(Place::Center, place.x, place.y);
}

Node Warning(std::string icon, std::string text) {
  return OnRing(Bubble(Icon(std::move(icon), 64), Label(text).Heavy().Tint(Palette::kLoss)).Name(text), 0);
}

Node RingWidgets(RadialInfoComponent& ring) {
  using Ring = RadialInfoComponent;
  return Stack(
             Box(kClear, kRadius).Border(kWhite, 7).Size(2 * kRadius).At(Place::Center),
             Bubble(Heading().FontSize(36).Into(ring.nameTextObject))
                 .Into(ring.nameTag)
                 .At(Place::Center, 0, -kRadius - 112),
             Bubble().Name("Modifiers").Into(ring.miniModsObject).At(Place::Center, 0, kRadius + 102),
             OnRing(RoundButton("icons/attack", "Attack"), 0)
                 .Into(ring.attackButton)
                 .OnTap(ring, &Ring::AttackButtonAction),
             OnRing(RoundButton("icons/spy", "Spy"), 72).Into(ring.spyButton).OnTap(ring, &Ring::SpyButtonAction),
             OnRing(RoundButton("icons/info", "Info"), 144).Into(ring.infoButton).OnTap(ring, &Ring::InfoButtonAction),
             OnRing(RoundButton("icons/interact", "Talk"), 216)
                 .Into(ring.interactButton)
                 .OnTap(ring, &Ring::InteractButtonAction),
             OnRing(RoundButton("icons/build", "Build"), 288)
                 .Into(ring.buildButton)
                 .OnTap(ring, &Ring::BuildButtonAction),
             Warning("icons/angry", "Too unhappy to attack").Into(ring.tooAngryObject),
             Warning("icons/truce", "Truce").Into(ring.truceObject))
      .Name("Buttons")
      .Size(2 * kRadius + 320)
      .PopIn()
      .InWorld(PopupOrder::kRing)
      .With<KeepScreenSize>();
}

}  // namespace

RadialInfoComponent& RadialInfoComponent::Build(GameObject& scene) {
  GameObject& object = scene.AddChild("Radial Menu");
  object.SetActive(false);
  auto& ring = object.AddComponent<RadialInfoComponent>();
  object.AddChild("Selection").AddComponent<SpriteRenderer>("map/outline", 0, SortingLayer::Effects);
  object.AddComponent<HiddenUnderMenus>();
  // Whatever is in front of it answers the back key first; then the key closes the ring.
  object.AddComponent<OnMenuStackWhileShown>();
  RingWidgets(ring).Build(object);
  object.GetComponentInChildren<WorldCanvas>()->broughtIntoView = true;
  ring.tagHeight_ = ring.nameTag->offset.y;
  ProvinceInfoPanel().Into(ring.moreInfoMenu).Build(scene);
  return ring;
}

void RadialInfoComponent::SetFace(Button& button, const std::string& label, const std::string& icon) {
  button.SetLabel(label);
  button.object().SetName(label);
  button.object().GetComponentInChildren<Image>()->SetPicture(icon);
}

void RadialInfoComponent::DinglerInitialize(const RadialInfoPackage& package) {
  DisableRadialMenu();
  HexObject = package.HexTarget;
  object().SetPosition(HexObject->object().position());
}

bool RadialInfoComponent::IsOpenOn(const Hex_Info& province) const {
  return object().activeSelf() && HexObject.Get() == &province;
}

Rect RadialInfoComponent::ShownArea() {
  std::vector<Vec2> corners;
  const Ref<WorldCanvas> canvas = object().GetComponentInChildren<WorldCanvas>();
  for (const std::unique_ptr<GameObject>& child : canvas->object().childList()) {
    const Ref<Widget> part = child->activeSelf() ? child->GetComponent<Widget>() : nullptr;
    if (!part) continue;
    const Rect shown = part->screenRect();
    corners.insert(corners.end(), {Vec2{shown.x, shown.y}, Vec2{shown.xMax(), shown.yMax()}});
  }
  return BoundsOf(corners);
}

Rect RingArea(const Hex_Info& province) {
  for (const Ref<IDingler>& dingler : province.dinglerObjectList) {
    const Ref<RadialInfoComponent> ring = dingler.As<RadialInfoComponent>();
    if (ring && ring->IsOpenOn(province)) return ring->ShownArea();
  }
  return {};
}

void RadialInfoComponent::DisableRadialMenu() { object().SetActive(false); }

// However it closes, by a tap or by the back key, the province forgets it.
void RadialInfoComponent::OnDisable() {
  if (HexObject) RemoveFirst(HexObject->dinglerObjectList, Ref<IDingler>(this));
}

void RadialInfoComponent::OnEnable() {
  HexObject->AttachDingler(*this);
  attackButton->SetVisible(attackable);
  buildButton->SetVisible(buildable);
  spyButton->SetVisible(spyable);
  interactButton->SetVisible(interactable);
  nameTag->SetVisible(true);
  nameTextObject->SetText(HexObject->provinceName());
  cities_ = CitiesAndCapital();
  RemoveFirst(cities_, HexObject);
  ShowWarnings();
  ShowModifierIcons();
  screenSize_ = Screen::size();
  TouchCamera::Main().BringIntoView(object().position().xy(), RoomForRing(), false);
}

void RadialInfoComponent::OnLateFrame() {
  PlaceTag();
  if (Screen::size() == screenSize_) return;
  screenSize_ = Screen::size();
  TouchCamera::Main().BringIntoView(object().position().xy(), RoomForRing(), false);
}

// The tag only names the province, and must not read as the name of a city or the capital beside it: it stands above
// the ring, or below it when the province above holds one, whichever hides less of them. A raid's or a siege's time
// matters more than the tag, so it stands further out than those. It is moved only when it must be, so that a still
// map stays still.
void RadialInfoComponent::PlaceTag() {
  const Ref<WorldCanvas> canvas = object().GetComponentInChildren<WorldCanvas>();
  const float perUnit = canvas ? Length(canvas->ToScreen().yAxis) : 0;
  if (perUnit <= 0) return;
  const Rect shown = nameTag->screenRect();
  const auto at = [&](float offset) { return shown.Moved({0, (offset - nameTag->offset.y) * perUnit}); };
  float best = tagHeight_, leastHidden = 0;
  for (const float home : {tagHeight_, TagHeightBelow(perUnit)}) {
    const float way = home < 0 ? -1 : 1;
    const float offset = home + way * ClearOfTimers(at(home), way) / perUnit;
    const float hidden = HiddenAt(at(offset));
    if (home == tagHeight_ || hidden < leastHidden) best = offset, leastHidden = hidden;
    if (hidden == 0) break;
  }
  if (best != nameTag->offset.y) nameTag->offset.y = best;
  // Where it would still stand across a city or the capital, it would read as that one's name: it is left out then,
  // and the province's information names it.
  const bool misleads = AcrossACity(at(best));
  if (nameTag->visible() == misleads) nameTag->SetVisible(!misleads);
}

// Below the ring's buttons, and below the modifiers' icons when they show.
float RadialInfoComponent::TagHeightBelow(float perUnit) {
  constexpr float kGap = 12;
  const Ref<Widget> icons = miniModsObject->activeSelf() ? miniModsObject->GetComponent<Widget>() : nullptr;
  if (!icons) return -tagHeight_;
  const float half = (icons->screenRect().height / 2 + kGap + nameTag->screenRect().height / 2) / perUnit;
  return std::max(-tagHeight_, icons->offset.y + half);
}

// How far on the screen the tag must go up (`way` -1) or down (1) to stand clear of the timers on the map.
// Clearing one timer can bring it onto another that it had passed, so it looks again until it is clear of all.
float RadialInfoComponent::ClearOfTimers(Rect tag, float way) const {
  constexpr float kGap = 12;
  constexpr int kLooks = 8;
  const WorldCanvas* own = object().GetComponentInChildren<WorldCanvas>().Get();
  std::vector<Rect> timers;
  for (const WorldCanvas* timer : WorldCanvas::Shown()) {
    if (timer == own || timer->sortingOrder >= PopupOrder::kReward) continue;
    const Ref<Widget> label = timer->object().GetComponent<Widget>();
    if (label && label->visible()) timers.push_back(label->screenRect());
  }
  float moved = 0;
  for (int look = 0; look < kLooks; ++look) {
    const float before = moved;
    for (const Rect& other : timers) {
      if (!tag.Inset(-kGap).Overlaps(other)) continue;
      const float step = way < 0 ? tag.yMax() - other.y + kGap : other.yMax() - tag.y + kGap;
      moved += step;
      tag = tag.Moved({0, way * step});
    }
    if (moved == before) break;
  }
  return moved;
}

// Where the pictures of the cities and the capital are on the screen.
std::vector<Rect> RadialInfoComponent::CityPictures() const {
  std::vector<Rect> pictures;
  for (const Ref<Hex_Info>& city : cities_) {
    const Ref<SpriteRenderer> picture = city ? city->topRenderer : nullptr;
    if (!picture || !picture->enabled() || !picture->object().activeInHierarchy()) continue;
    pictures.push_back(BoundsOf(picture->LocalToCanvas(), picture->LocalBounds()));
  }
  return pictures;
}

// How much of the pictures of the cities and the capital the tag would cover there, and how much of the tag the
// visitors and the clay pot under the top bar would hide.
float RadialInfoComponent::HiddenAt(const Rect& tag) const {
  float hidden = 0;
  for (const std::vector<Rect>& boxes : {CityPictures(), CourtBoxes()}) {
    for (const Rect& box : boxes) {
      const Rect shared = tag.Intersection(box);
      if (!shared.IsEmpty()) hidden += shared.width * shared.height;
    }
  }
  return hidden;
}

// Whether the tag would stand over or under the middle of the picture of a city or the capital, as its name does.
bool RadialInfoComponent::AcrossACity(const Rect& tag) const {
  return std::ranges::any_of(CityPictures(), [&tag](const Rect& picture) {
    const float middle = picture.x + picture.width / 2;
    return tag.Overlaps(picture) && tag.x < middle && middle < tag.xMax();
  });
}

void RadialInfoComponent::ShowWarnings() {
  const bool truce = !FactionOf(HexObject->occupation()).PlayerAllowedToAttack();
  const bool tooAngry = !truce && attackable && !GetSystem<IHappinessEffects>().HappinessAllowsAttacking();
  truceObject->SetActive(truce);
  tooAngryObject->SetActive(tooAngry);
  if (truce || tooAngry) attackButton->SetVisible(false);
}

void RadialInfoComponent::ShowModifierIcons() {
  miniModsObject->DestroyChildren();
  miniModsObject->SetActive(!HexObject->modifierList().empty());
  for (const Shared<Modifier_Class>& modifier : HexObject->modifierList()) {
    Icon(modifier->Picture(), 64).Build(miniModsObject);
  }
}

void RadialInfoComponent::AttackButtonAction() {
  if (RefusedByTutorial(&ITutorialHelper::AttackButtonAccess)) return;
  const RingMenus& menus = RingMenus::OfScene();
  if (HexObject->city() && HexObject->beingAttacked()) {
    menus.reinforceMenu->EnableMenu();
  } else if (HexObject->city()) {
    menus.siegeMenu->EnableMenu();
    if (Preferences::GetInt("siegeTutorialDone") == 0) GetSystem<ITutorialHelper>().EnableSiegeTutorial();
  } else if (!HexObject->beingAttacked() && !HexObject->construction()) {
    menus.attackMenu->EnableMenu();
  }
  DisableRadialMenu();
}

void RadialInfoComponent::BuildButtonAction() {
  if (RefusedByTutorial(&ITutorialHelper::BuildButtonAccess)) return;
  Hex_Info& province = *HexObject;
  if (province.IsUnclaimed()) {
    GetSystem<IManageColonization>().StartColonization(province, Factions::Russet);
  } else if (province.IsBlighted() && !province.ModifierCanBuild() && GetData<BuildingData>().builders > 0) {
    GetSystem<IManageBlightClear>().StartBlightClear(province);
  } else if (province.building() != 0) {
    TouchCamera::Main().GlideTo(province.object());
    RingMenus::OfScene().upgradeMenu->EnableMenu();
  } else {
    if (!TutorialOn()) TouchCamera::Main().GlideTo(province.object());
    RingMenus::OfScene().buildMenu->EnableMenu();
  }
  DisableRadialMenu();
}

void RadialInfoComponent::SpyButtonAction() {
  if (RefusedByTutorial(&ITutorialHelper::SpyButtonAccess)) return;
  if (HexObject->IsPlayers() || (HexObject->IsUnclaimed() && HexObject->construction())) return;
  RingMenus::OfScene().spyMenu->EnableMenu();
  DisableRadialMenu();
}

void RadialInfoComponent::InfoButtonAction() {
  if (RefusedByTutorial()) return;
  moreInfoMenu->object().SetActive(true);
  moreInfoMenu->setUp(*HexObject);
  DisableRadialMenu();
}

void RadialInfoComponent::InteractButtonAction() {
  if (RefusedByTutorial()) {
    Log::Info("tutorial was on, so this didn't happen");
  } else if (HexObject->wanderer) {
    HexObject->wanderer->PlayerClicked();
  } else {
    Sounds().PlayDenySound();
  }
}

}  // namespace Kolvane
