#include "construction/collection_pop_up.h"

#include "core/api/modifier_descriptions.h"
#include "map/api/small_time_dingler.h"
#include "platform/animation/animator.h"
#include "platform/animation/curves.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

// The pin is as wide as any target. It stands clear of the middle of the tile, which opens its ring, and bobs only a
// little, so that at the top of its bob it is still below the province above, where a building's timer stands at the
// foot of the tile.
constexpr float kPinWidth = Palette::kTarget;
constexpr float kPinHeight = 117;  // in the proportions of its picture
constexpr float kButtonHeight = 0.58f;
constexpr float kBob = 0.08f;
constexpr const char* kReadyFlag = "dingler";

void AddAnimation(CollectionPopUp& popUp) {
  const auto swingHoe = [&popUp](float t) {
    if (popUp.hoe) popUp.hoe->SetLocalRotation(25 * Wave(t));
  };
  const auto bobButton = [&popUp](float t) {
    popUp.clicker->object().SetLocalPosition({0, kButtonHeight + kBob * Arch(t)});
  };
  popUp.animator = popUp.object().AddComponent<Animator>();
  popUp.animator->AddState({.name = "Growing", .seconds = 1.2f, .pose = swingHoe, .loops = true})
      .AddState({.name = "Ready", .seconds = 0.9f, .pose = bobButton, .loops = true})
      .WhenBool(kReadyFlag, true, "Ready")
      .WhenBool(kReadyFlag, false, "Growing");
}

CollectionPopUp& MakePopUp(GameObject& object, std::string buttonName) {
  // Not tagged as an on-map pop-up: a battle on the province hides that, and nothing would show a harvest again.
  object.SetName("Collection Pop-up");
  auto& popUp = object.AddComponent<CollectionPopUp>();
  popUp.timer = Instantiate(SmallTimerTemplate, object).GetComponent<SmallTimeDingler>();
  Stack(Picture("effects/popup").Size(kPinWidth, kPinHeight),
        Icon("", 58).At(Place::Center, 0, -11).Into(popUp.clickerIcon))
      .Name(std::move(buttonName))
      .OnTap([] {})
      .Silent()
      .Into(popUp.clicker)
      .InWorld(1)
      .Hidden()
      .Build(object)
      ->SetLocalPosition({0, kButtonHeight});
  AddAnimation(popUp);
  return popUp;
}

}  // namespace

void CollectionPopUp::SetIcon(const std::string& picture) {
  timer->ChangeIcon(picture);
  clickerIcon->SetPicture(picture);
}

void CollectionPopUp::ShowReady(bool ready) {
  clicker->SetVisible(ready);
  timer->object().SetActive(!ready);
  SetActive(hoe, !ready);
  animator->SetBool(kReadyFlag, ready);
}

void FarmPopUpTemplate(GameObject& object) {
  CollectionPopUp& popUp = MakePopUp(object, "Farm Collection Button");
  popUp.SetIcon(ModifierIcon(ModifierImages::Harvest));
  popUp.clickerIcon->SetPicture("icons/potatoes");
  SpriteRenderer& hoe = AddSprite(object, "Hoe", "icons/hoe", 0, {0.6f, -0.25f});
  hoe.SetSize({0.6f, 0.6f});
  hoe.SetPivot({0.2f, 0.85f});
  popUp.hoe = hoe.object();
}

void CompostPopUpTemplate(GameObject& object) {
  MakePopUp(object, "Compost Collection Button").SetIcon(ModifierIcon(ModifierImages::Skeleton));
}

void ResearchPopUpTemplate(GameObject& object) { MakePopUp(object, "Research Collection Button"); }

}  // namespace Kolvane
