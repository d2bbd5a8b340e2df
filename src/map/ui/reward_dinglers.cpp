#include "map/api/reward_dinglers.h"

#include "construction/api/building_data.h"
#include "core/api/audio_helper.h"
#include "core/api/data_handler.h"
#include "map/api/hex_info.h"
#include "map/ui/popup_order.h"
#include "platform/animation/animator.h"
#include "platform/animation/curves.h"
#include "platform/base/random.h"
#include "research/api/research.h"
#include "theme/theme.h"

namespace Kolvane {
namespace {

constexpr const char* kScalingLayer = "Scaling Animation";
constexpr const char* kResourceObject = "Resource Object";

// Says how strongly a reward throbs.
class AnimatedIconSizeComponent : public Component {
 public:
  float RelativeSize = 1;

 private:
  void OnEnable() override { object().GetComponent<Animator>()->SetLayerWeight(kScalingLayer, RelativeSize / 10); }

  void OnDisable() override {
    const Ref<GameObject> resource = object().FindChild(kResourceObject);
    if (!resource) return;
    resource->SetLocalScale(0);
    resource->SetPosition({1, 1, 1});
  }
};

// On entering a state, sets a parameter to one of 0.00 to 0.99.
struct ResourceDropRandomIntBehaviour {
  void operator()() const { animator.SetFloat(FloatName, static_cast<float>(Random::Cosmetic().Range(0, 100)) / 100); }

  Animator& animator;
  std::string FloatName;
};

// It hops to the rim of the tile, out of the way of the next harvest taps, and throbs there.
void AnimateDrop(GameObject& object, GameObject& resource) {
  auto& animator = object.AddComponent<Animator>();
  animator.unscaledTime = true;
  animator
      .AddState({.name = "Drop",
                 .seconds = 0.5f,
                 .pose =
                     [&](float t) {
                       const Vec2 landing = Rotated({1.3f, 0}, 360 * animator.GetFloat("Direction"));
                       resource.SetLocalPosition(Vec3(landing * t + Vec2{0, 0.8f * Arch(t)}));
                     },
                 .onEnter = ResourceDropRandomIntBehaviour{animator, "Direction"}})
      .AddLayer(kScalingLayer)
      .AddState({.name = "Throb",
                 .seconds = 1,
                 .pose = [&](float t) { resource.SetLocalScale(1 + animator.LayerWeight(kScalingLayer) * Arch(t)); },
                 .loops = true});
  object.AddComponent<AnimatedIconSizeComponent>();
}

template <class Reward>
Reward& BuildReward(GameObject& object, const std::string& name, const std::string& icon) {
  object.SetName(name);
  auto& reward = object.AddComponent<Reward>();
  GameObject& resource = object.AddChild(kResourceObject);
  RoundButton(icon, "+1", 116).Name(name).Silent().Into(reward.Trigger).InWorld(PopupOrder::kReward).Build(resource);
  AnimateDrop(object, resource);
  object.AddComponent<Automatic_Renderer_Reference_Component>();
  return reward;
}

void DevelopmentAddDingler(GameObject& object) {
  BuildReward<GainDevelopmentDingler>(object, "Development Reward", "icons/development");
}

void HappinessAddDingler(GameObject& object) {
  BuildReward<GainHappinessDingler>(object, "Happiness Reward", "icons/happiness_3");
}

void ResearchAddDingler(GameObject& object) {
  auto& reward = BuildReward<GainRandomResearchDingler>(object, "Research Reward", "icons/research");
  reward.imgRenderer = object.GetComponentInChildren<Image>();
  reward.ResearchImageTypes = {"icons/research_military", "icons/research_stability", "icons/research_intatergence"};
}

GainResourceDingler& Drop(Hex_Info& province, const Template& build) {
  GainResourceDingler& reward = *Instantiate(build, province.object()).GetComponent<GainResourceDingler>();
  province.AttachDingler(reward);
  return reward;
}

}  // namespace

void IDinglerClickableMixin::SetUpClicker(IDinglerClickable& dingler, Button& trigger) {
  trigger.onClick.Connect([dingler = Ref(dingler)] { dingler->DinglerOnClick(); });
}

void GainResourceDingler::OnCreate() { IDinglerClickableMixin::SetUpClicker(*this, *Trigger); }

void GainDevelopmentDingler::DinglerOnClick() {
  GetData<BuildingData>().devCap += 1;
  object().Destroy();
}

void GainHappinessDingler::DinglerOnClick() {
  DataReference::AddHappiness(1);
  Sounds().PlayDingSound();
  object().Destroy();
}

void GainRandomResearchDingler::OnCreate() {
  GainResourceDingler::OnCreate();
  randomResearchType = Random::Range(0, 3);
  imgRenderer->SetPicture(ResearchImageTypes.at(randomResearchType));
}

void GainRandomResearchDingler::DinglerOnClick() {
  GetSystem<IResearchMaster>().AddPoints(static_cast<ResearchTree>(randomResearchType), 1);
  Sounds().PlayDingSound();
  object().Destroy();
}

GainResourceDingler& DropDevelopmentReward(Hex_Info& province) { return Drop(province, DevelopmentAddDingler); }
GainResourceDingler& DropHappinessReward(Hex_Info& province) { return Drop(province, HappinessAddDingler); }
GainResourceDingler& DropResearchReward(Hex_Info& province) { return Drop(province, ResearchAddDingler); }

}  // namespace Kolvane
