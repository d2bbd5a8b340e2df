/*
 * Checks the pictures and weights of factions, the icons of modifiers and the sound clips. The
 * descriptions are constructed directly, so none of these checks launches the game.
 */
#include "core/descriptions.h"
#include "platform/base/log.h"
#include "playtest/content.h"

namespace Kolvane {
namespace {

void CheckFactions(Driver&) {
  const FactionDescriptionProcessor descriptions;
  for (Factions faction : EnumValues<Factions>()) {
    // These two values of the enumeration are passed over, so they need neither a banner nor a
    // weight.
    if (faction == Factions::RivalryModifiers || faction == Factions::AlignmentModifiers) continue;
    CheckPicture(descriptions.Banner(faction), EnumName(faction));
    const int aggressive = descriptions.Behaviour(faction).Aggressive;
    // Both ends are allowed: 1 and 6 pass, 0 and 7 are reported.
    if (aggressive < 1 || aggressive > 6) Log::Error("The Aggressive weight of {0} is not from 1 to 6.", faction);
  }
}

// Loading already fails on an effect without a wording.
void CheckModifiers(Driver&) {
  const StoreModifierDescription store;
  for (const auto& [image, picture] : store.ModifierIconDict()) CheckPicture(picture, EnumName(image));
}

// The names that the rules play.
void CheckSounds(Driver&) {
  // The group is the first part of the clip's name, so "music" and "lose" look for "music/lose". A
  // clip missing from these lists goes unchecked.
  const auto check = [](const std::string& group, std::initializer_list<const char*> names) {
    for (const char* name : names) CheckClip(group + "/" + name, "the audio helper");
  };
  check("interface", {"click_0", "click_1", "click_3", "click_4", "deny", "research_unlock", "research_bubbling",
                      "parchment", "large_hall", "lead_to_boom", "thunder_whisper", "squish"});
  check("music", {"normal", "blight_music", "assassination", "religion", "lose"});
  check("world", {"ding", "thud", "short_bubbles", "getting_attacked", "cannon", "battle", "building"});
}

const Register<ContentCheck> kFactions({"core-factions", CheckFactions});
const Register<ContentCheck> kModifiers({"core-modifiers", CheckModifiers});
const Register<ContentCheck> kSounds({"core-sounds", CheckSounds});

}  // namespace
}  // namespace Kolvane
