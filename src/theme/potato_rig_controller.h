#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/color.h"
#include "platform/base/enums.h"
#include "platform/base/geometry.h"
#include "platform/scene/component.h"

namespace Kolvane {

class SpriteRenderer;
enum class Factions : int;

// The first seven follow the order of `Factions`.
KOLVANE_ENUM(BodyList, Red1, White1, Yellow1, Purple1, Green1, Finger7, Russet1, Russet2, Russet3, Russet4, Red2,
             White2, Yellow2, Purple2, Green2, Finger1, Finger2, Finger3, Finger4, Finger5, Finger6, Finger8, Blighted);
KOLVANE_ENUM(EyeList, Normal, X, WinceRight, WinceLeft, Closed);
KOLVANE_ENUM(MouthList, Frown, OpenFrown, OpenSmile, I, Welp = 3, Disdain, LeanRight, LeanLeft, O, LongO, OpenYell,
             OpenYellNoTeeth, Smile);

// Eyes, brows and mouth together.
KOLVANE_ENUM(PotatoMood, Calm, Happy, Angry, Yelling, Sad, Scared, Sly, Blank, Proud, Awed, Hurt, Dead, Serene,
             Gleeful);

// How a figure stands at one moment. Lengths are world units and angles degrees; "right" is the way that it faces.
struct PotatoPose {
  Vec2 offset;
  // The whole figure about its feet, and the body about the hips; anticlockwise.
  float topple = 0;
  float lean = 0;
  // Taller and thinner above 1, flatter and wider below.
  float stretch = 1;
  // Raised outwards from hanging down. An arm that holds something is kept raised enough to show it.
  float leftArm = 35;
  float rightArm = 35;
  // The legs swing against each other.
  float stride = 0;
  // Clockwise from upright.
  float weaponTilt = 8;
  // Shown in place of the figure's own face.
  std::optional<PotatoMood> mood;
};

// The jointed potato figure: it builds its parts below its object, swaps them, and takes poses. It stands on the
// object's origin and is 1.5 units tall without a hat. Parts are pictures by name; the empty name shows nothing.
class Potato_Rig_Controller : public Component {
 public:
  static Potato_Rig_Controller& AddTo(GameObject& object);

  void SwitchBody(int bodyNum);
  // Does nothing for a faction without potatoes of its own.
  void SwitchBody(Factions bodyNum);
  void SetBody(std::string mesh);

  void SwitchMouth(int mouthNum);
  void SwitchREye(int eyeNum);
  void SwitchLEye(int eyeNum);
  void SetMood(PotatoMood mood);
  void SetBlinking(bool blinking);

  void SetFocusedHat(std::string normalCrown, std::string focus);
  void SetSpecialHat(std::string crownToSpawn, bool keepFocus);
  // The body, outfit, hat and held thing of one of the characters in docs/art.md, such as "leader_Red".
  void DressAs(std::string_view character);

  void SetFacingRight(bool right);
  void SetTint(Color tint);
  void Pose(const PotatoPose& pose);

  Ref<SpriteRenderer> body, mouth, rEye, lEye, rEyebrow, lEyebrow, basicCrown, crownFocus, weapon, outfit;
  // Empty while none is worn.
  Ref<SpriteRenderer> specialCrown;
  // Their objects are inactive at first.
  Ref<SpriteRenderer> rPauldron, lPauldron, cape;
  // The body's centre, the seat of a hat, and the point between the eyes.
  Ref<GameObject> middleBone, topBone, eyeFocusBone;

  int currentMouthNum = ToInt(MouthList::Smile);
  int currentREyeNum = 0;
  int currentLEyeNum = 0;

 private:
  void BuildLimbs();
  void BuildHead();
  void ShowFace();

  Ref<GameObject> facing_, feet_, hips_, shadow_, leftLeg_, rightLeg_, leftArm_, rightArm_;
  float browLean_ = 0;
  bool blinking_ = false;
  std::optional<PotatoMood> posedMood_;
};

}  // namespace Kolvane
