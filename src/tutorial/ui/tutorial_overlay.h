#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/ui/inspection.h"
#include "theme/node.h"
#include "tutorial/tutorial_script.h"
#include "tutorial/ui/pointing_hand.h"

namespace Kolvane {

class Animator;
class Button;
class Image;
class Slider;
class Spotlight;
class StageSequencer;

// What a tutorial lays over the game: the spotlight, and the card from which the steward speaks, which keeps out of
// the light. Its object is active during a tutorial.
class TutorialOverlay : public Component {
 public:
  static TutorialOverlay& AddTo(GameObject& scene, StageSequencer& sequencer);

  // `progress` runs from 0 to 1.
  void Show(const TutorialStage& stage, const std::string& title, float progress);
  void Hide();
  bool AsksAboutSkipping() const;
  // Null while the card is out of sight.
  Widget* shownCard();

  void LightLand(const Rect& middle);
  void LightWidget(const Rect& bounds);
  void LightNothing();

 private:
  void OnLateFrame() override;
  Node SpeechCard(StageSequencer& sequencer);
  void PlaceCard(float top, const Rect& lit);
  bool PlaceClear(float top, const Rect& lit);
  void Tighten(bool tight);
  std::optional<float> ClearPlace(const Rect& card, const Rect& lit) const;
  void LookAgain();
  std::vector<KeepClear> InSight();

  Ref<Widget> screen_, card_, skipQuestion_;
  Ref<Spotlight> spotlight_;
  Ref<Animator> steward_;
  Ref<Text> title_, speech_;
  Ref<Image> picture_;
  Ref<Slider> progress_;
  Ref<Button> skip_, next_;
  bool tappable_ = false;
  bool tight_ = false;  // with less room around its words, where no place was clear for it otherwise
  CardPlace place_ = CardPlace::Beside;
  std::vector<KeepClear> inSight_;
  std::vector<Ui::SeenText> texts_;  // of the screens below
  double nextLook_ = 0;
  Vec2 lookedAt_;  // the screen's size then
};

}  // namespace Kolvane
