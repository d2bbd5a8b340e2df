#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Kolvane {

class Animator;
class Slider;
class Text;
struct FactionData;

// The earlier deep fryer, which keeps its level itself.
class DeepFry_Scripts final : public Component {
 public:
  // One press of the frying button.
  void leveling();
  void loseLevel();
  FactionData& russetData() const;

  int probability = 35;
  int tatoCost = 4;
  int fryHappinessLoss = 1;
  int fryLevel = 0;
  std::string FwooshSound;  // a clip
  Ref<Animator> FryAnimator;
  Ref<Slider> frySlide;
  Ref<Text> HPeffect, APeffect, cost, chance, current, happiness, happyCost;

 private:
  void Fry();
  void AddBonusOfLevel(int sign);
};

}  // namespace Kolvane
