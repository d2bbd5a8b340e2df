#pragma once

#include <string>

#include "military/api/army.h"
#include "military/api/weaponry_types.h"
#include "platform/scene/game_object.h"

namespace Kolvane {

class Hex_Info;
class Text;

// A damage number. Its animation calls both methods.
class Spawned_DamageText final : public Component {
 public:
  void setText();
  void endBounce();

  Ref<Text> text;
  int damage = 0;
};

// These remove themselves.
void ShowDamage(GameObject& parent, Vec3 brawlerPlace, BattleSide struck, int damage);
void PlantWarBanner(Hex_Info& province);
Ref<GameObject> SetOffLargeExplosion(Vec3 position);
// A word and an icon that rise from a widget and fade, also under a pause.
void FloatFrom(GameObject& widget, const std::string& text, const std::string& icon);

// A weapon's blast, which plays once and is left for its maker to remove.
Template BlastTemplate(WeaponryTypes type);

// The banner that slides in under the top bar after a won battle.
Ref<GameObject> BuildWinBanner(GameObject& parent);
void AnnounceWin(GameObject& banner, const std::string& text);

}  // namespace Kolvane
