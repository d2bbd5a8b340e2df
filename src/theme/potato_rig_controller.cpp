/*
 * Builds a potato from sprites on nested nodes and moves it by turning and scaling those nodes.
 * AddTo builds the limbs, then the head that hangs on them, and the other methods rely on the
 * nodes it made. The face has three sources: the figure's own eye, mouth and brow values, the mood
 * of the current pose, and blinking; their setters store a value and leave it to ShowFace to
 * combine them. Pose sets the whole posture from one PotatoPose and keeps nothing from the last
 * but its mood.
 */
#include "theme/potato_rig_controller.h"

#include <algorithm>
#include <array>

#include "platform/base/format.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_object.h"

namespace Kolvane {
namespace {

// Handed to AddSprite as the drawing order, from back to front. The weapon comes before the arms
// so that the hand covers it.
enum Depth { kShadow, kCape, kLegs, kBody, kFace, kOutfit, kHat, kHatFocus, kWeapon, kArms, kPauldrons };

constexpr float kHipHeight = 0.3f;
constexpr float kBodyHeight = 0.85f;
constexpr float kLeastHoldingArm = 65;
constexpr int kBlightedFaction = 10;

struct Face {
  EyeList left;
  EyeList right;
  MouthList mouth;
  // Positive knits the brows; negative lifts them in the middle.
  float browLean;
};

Face FaceOf(PotatoMood mood) {
  using enum EyeList;
  using enum MouthList;
  // Rows follow the order of PotatoMood, so a new mood needs its row at the same position. Rows
  // with Normal eyes can blink; ShowFace leaves the other shapes as they are.
  constexpr auto kFaces = std::to_array<Face>({{Normal, Normal, Smile, 0},
                                               {Normal, Normal, OpenSmile, -8},
                                               {Normal, Normal, Frown, 24},
                                               {Normal, Normal, OpenYell, 24},
                                               {Normal, Normal, Frown, -22},
                                               {Normal, Normal, LongO, -22},
                                               {Normal, Normal, LeanRight, 16},
                                               {Normal, Normal, Welp, -6},
                                               {Normal, Normal, Disdain, 10},
                                               {Normal, Normal, O, -12},
                                               {WinceLeft, WinceRight, OpenFrown, -18},
                                               {X, X, Welp, -10},
                                               {Closed, Closed, Smile, -8},
                                               {WinceLeft, WinceRight, OpenSmile, -10}});
  return kFaces.at(ToInt(mood));
}

// The characters that are not listed keep whatever body the figure has.
std::optional<BodyList> BodyOf(std::string_view character) {
  using enum BodyList;
  constexpr std::pair<std::string_view, BodyList> kBodies[] = {{"leader_Red", Red1},
                                                               {"leader_White", White1},
                                                               {"leader_Yellow", Yellow1},
                                                               {"leader_Purple", Purple1},
                                                               {"leader_Green", Green1},
                                                               {"leader_Fingerling", Finger7},
                                                               {"leader_Russet", Russet1},
                                                               {"leader_Blighted", Blighted},
                                                               {"leader_NoFaction", Russet4},
                                                               {"dave", Russet3},
                                                               {"doctor_1", White2},
                                                               {"doctor_2", Russet2},
                                                               {"doctor_3", Red2},
                                                               {"doctor_4", Green2},
                                                               {"doctor_5", Yellow2},
                                                               {"spy1", Russet2},
                                                               {"spy2", Red2},
                                                               {"ninja", Purple2}};
  // The whole name must match: "leader_Red" gives Red1, while "Red" finds nothing.
  for (const auto& [name, body] : kBodies) {
    if (name == character) return body;
  }
  return std::nullopt;
}

// `last` is both the highest number allowed and the source of the enum's type for the message.
// Callers pass the final entry by name, so an entry appended to an enum also needs its caller
// changed.
template <class Part>
int Checked(int number, Part last) {
  if (number < 0 || number > ToInt(last))
    throw ArgumentError(Format("{0} has no entry {1}.", TypeName<Part>(), number));
  return number;
}

}  // namespace

Potato_Rig_Controller& Potato_Rig_Controller::AddTo(GameObject& object) {
  object.AddComponent<SortingGroup>();
  auto& rig = object.AddComponent<Potato_Rig_Controller>();
  rig.BuildLimbs();
  rig.BuildHead();
  rig.SwitchBody(ToInt(BodyList::Russet1));
  // Pose redraws the face only when the mood changes, so the first face is drawn here.
  rig.ShowFace();
  rig.Pose({});
  return rig;
}

void Potato_Rig_Controller::BuildLimbs() {
  facing_ = object().AddChild("Figure");
  // The shadow hangs on the figure and not on the feet, so hops, squashing and toppling leave it
  // on the ground.
  shadow_ = AddSprite(*facing_, "Shadow", "figure/shadow", kShadow).object();
  feet_ = facing_->AddChild("Feet");
  leftLeg_ = AddSprite(*feet_, "Left Leg", "figure/leg", kLegs, {-0.18f, kHipHeight}).object();
  leftLeg_->SetLocalScale({-1, 1});
  rightLeg_ = AddSprite(*feet_, "Right Leg", "figure/leg", kLegs, {0.18f, kHipHeight}).object();
  // The legs are children of the feet and not of the hips, so a lean bends the upper body and
  // leaves them standing. The middle bone sits 0.85 - 0.3 = 0.55 above the hips, which puts it at
  // the body height over the ground.
  hips_ = feet_->AddChild("Hips", {0, kHipHeight});
  middleBone = hips_->AddChild("Middle Bone", {0, kBodyHeight - kHipHeight});

  body = AddSprite(*middleBone, "Body", "", kBody);
  outfit = AddSprite(*middleBone, "Outfit", "", kOutfit);
  leftArm_ = AddSprite(*middleBone, "Left Arm", "figure/arm", kArms, {-0.42f, -0.08f}).object();
  rightArm_ = AddSprite(*middleBone, "Right Arm", "figure/arm", kArms, {0.42f, -0.08f}).object();
  // As a child of the right arm the weapon follows the hand; Pose has to take the arm's turn out
  // again to aim it.
  weapon = AddSprite(*rightArm_, "Weapon", "", kWeapon, {0, -0.4f});
  cape = AddSprite(*middleBone, "Cape", "figure/cape", kCape);
  lPauldron = AddSprite(*middleBone, "Left Pauldron", "figure/pauldron", kPauldrons, {-0.45f, -0.06f});
  rPauldron = AddSprite(*middleBone, "Right Pauldron", "figure/pauldron", kPauldrons, {0.45f, -0.06f});
  for (const Ref<SpriteRenderer>& finery : {cape, lPauldron, rPauldron}) finery->object().SetActive(false);
}

void Potato_Rig_Controller::BuildHead() {
  // Eyes and brows share this bone, so moving it shifts the gaze while the mouth, on the middle
  // bone, stays.
  eyeFocusBone = middleBone->AddChild("Eye Focus Bone", {0, 0.18f});
  lEye = AddSprite(*eyeFocusBone, "Left Eye", "", kFace, {-0.18f, 0});
  rEye = AddSprite(*eyeFocusBone, "Right Eye", "", kFace, {0.18f, 0});
  lEyebrow = AddSprite(*eyeFocusBone, "Left Eyebrow", "figure/brow", kFace, {-0.18f, 0.19f});
  rEyebrow = AddSprite(*eyeFocusBone, "Right Eyebrow", "figure/brow", kFace, {0.18f, 0.19f});
  rEyebrow->flipX = true;
  mouth = AddSprite(*middleBone, "Mouth", "", kFace, {0, -0.13f});
  topBone = middleBone->AddChild("Top Bone", {0, 0.52f});
  basicCrown = AddSprite(*topBone, "Basic Crown", "", kHat);
  crownFocus = AddSprite(*topBone, "Crown Focus", "", kHatFocus);
}

void Potato_Rig_Controller::SwitchBody(int bodyNum) {
  // The enum entry's name is the picture's file name: Red1 becomes "figure/bodies/Red1". Renaming
  // an entry therefore changes the picture that is asked for.
  SetBody("figure/bodies/" + EnumName(BodyList{Checked(bodyNum, BodyList::Blighted)}));
}

// Factions up to Russet1 share their number with a body. The blighted one is mapped by hand, and
// any other number leaves the body unchanged.
void Potato_Rig_Controller::SwitchBody(Factions bodyNum) {
  const int number = ToInt(bodyNum);
  if (number >= 0 && number <= ToInt(BodyList::Russet1)) SwitchBody(number);
  if (number == kBlightedFaction) SwitchBody(ToInt(BodyList::Blighted));
}

void Potato_Rig_Controller::SetBody(std::string mesh) { body->SetPicture(std::move(mesh)); }

void Potato_Rig_Controller::SwitchMouth(int mouthNum) {
  currentMouthNum = Checked(mouthNum, MouthList::Smile);
  ShowFace();
}

void Potato_Rig_Controller::SwitchREye(int eyeNum) {
  currentREyeNum = Checked(eyeNum, EyeList::Closed);
  ShowFace();
}

void Potato_Rig_Controller::SwitchLEye(int eyeNum) {
  currentLEyeNum = Checked(eyeNum, EyeList::Closed);
  ShowFace();
}

// Replaces the figure's own face, including parts set by the Switch methods. While a pose brings a
// mood of its own, that one is shown, and this face returns when the pose has none.
void Potato_Rig_Controller::SetMood(PotatoMood mood) {
  const Face face = FaceOf(mood);
  currentLEyeNum = ToInt(face.left);
  currentREyeNum = ToInt(face.right);
  currentMouthNum = ToInt(face.mouth);
  browLean_ = face.browLean;
  ShowFace();
}

void Potato_Rig_Controller::SetBlinking(bool blinking) {
  // The animator calls this with every update of the blinking state, so the pictures are set only
  // when the value flips.
  if (std::exchange(blinking_, blinking) != blinking) ShowFace();
}

void Potato_Rig_Controller::ShowFace() {
  const Face own{EyeList{currentLEyeNum}, EyeList{currentREyeNum}, MouthList{currentMouthNum}, browLean_};
  const Face face = posedMood_ ? FaceOf(*posedMood_) : own;
  const auto eye = [this](EyeList shape) {
    // Only Normal eyes close for a blink. Winced, crossed or already closed eyes carry the mood
    // and keep their shape.
    return "figure/eyes/" + EnumName(blinking_ && shape == EyeList::Normal ? EyeList::Closed : shape);
  };
  lEye->SetPicture(eye(face.left));
  rEye->SetPicture(eye(face.right));
  mouth->SetPicture("figure/mouths/" + EnumName(face.mouth));
  // Opposite signs mirror the brows: a lean of 24 turns the left by -24 and the right by 24, so
  // both inner ends go down.
  lEyebrow->object().SetLocalRotation(-face.browLean);
  rEyebrow->object().SetLocalRotation(face.browLean);
}

void Potato_Rig_Controller::SetFocusedHat(std::string normalCrown, std::string focus) {
  basicCrown->object().SetActive(true);
  crownFocus->object().SetActive(true);
  // A special crown is hidden here, not destroyed; SetSpecialHat destroys it when it brings the
  // next one.
  if (specialCrown) specialCrown->object().SetActive(false);
  basicCrown->SetPicture(std::move(normalCrown));
  crownFocus->SetPicture(std::move(focus));
}

void Potato_Rig_Controller::SetSpecialHat(std::string crownToSpawn, bool keepFocus) {
  if (specialCrown) specialCrown->object().Destroy();
  specialCrown = AddSprite(*topBone, "Special Crown", std::move(crownToSpawn), kHat);
  // A new sprite knows nothing of the figure's state, so it takes over whether the body is being
  // drawn.
  specialCrown->SetEnabled(body->enabled());
  basicCrown->object().SetActive(false);
  crownFocus->object().SetActive(keepFocus);
}

void Potato_Rig_Controller::DressAs(std::string_view character) {
  if (const std::optional<BodyList> own = BodyOf(character)) SwitchBody(ToInt(*own));
  outfit->SetPicture(Format("figure/outfits/{0}", character));
  weapon->SetPicture(Format("figure/held/{0}", character));
  SetFocusedHat(Format("figure/hats/{0}", character), "");
  // Pose looks at the weapon's picture to decide how high the right arm must be, so it has to run
  // again after the change.
  Pose({});
}

// Mirrors the node above all the others, so poses need no direction: a positive x offset is
// forward either way.
void Potato_Rig_Controller::SetFacingRight(bool right) { facing_->SetLocalScale({right ? 1.0f : -1.0f, 1}); }

void Potato_Rig_Controller::SetTint(Color tint) {
  for (const Ref<SpriteRenderer>& part : facing_->GetComponentsInChildren<SpriteRenderer>()) part->tint = tint;
}

void Potato_Rig_Controller::Pose(const PotatoPose& pose) {
  // With something in hand the right arm is kept at 65 or more, so Idle's 35 becomes 65. With an
  // empty picture the pose's own angle counts.
  const float rightArm = weapon->picture().empty() ? pose.rightArm : std::max(pose.rightArm, kLeastHoldingArm);
  shadow_->SetLocalPosition({pose.offset.x, 0});
  feet_->SetLocalPosition(Vec3(pose.offset));
  feet_->SetLocalRotation(pose.topple);
  // Squashing widens the figure by 0.8 of the height it loses: Flatten's final stretch of 0.25
  // gives a width of 1.6, and a stretch of 1.08 narrows it to 0.936.
  feet_->SetLocalScale({1 + (1 - pose.stretch) * 0.8f, pose.stretch});
  hips_->SetLocalRotation(pose.lean);
  leftLeg_->SetLocalRotation(-pose.stride);
  rightLeg_->SetLocalRotation(pose.stride);
  leftArm_->SetLocalRotation(-pose.leftArm);
  rightArm_->SetLocalRotation(rightArm);
  // Taking the arm's angle out makes the tilt count from the body, not from the hand. When Slash
  // lands, the arm is at 70 and the tilt is 110: the weapon turns -180 on the arm, -110 in all.
  weapon->object().SetLocalRotation(-rightArm - pose.weaponTilt);
  if (std::exchange(posedMood_, pose.mood) != pose.mood) ShowFace();
}

}  // namespace Kolvane
