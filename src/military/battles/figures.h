#pragma once

#include "platform/scene/game_object.h"
#include "theme/potato_figure.h"

namespace Kolvane {

// A potato of the size used on the map, centred on `object`. It hides with the province that it is put on.
PotatoFigure AddMapPotato(GameObject& object, std::string_view character = "", float scale = 0.65f);

// A brawler in a general's coat, who waits until "Fighting" is set.
void GeneralTemplate(GameObject& object);
// The Blighted king watching the siege of his city, until "disappearTrigger".
void BlightedKingTemplate(GameObject& object);

// On both of the Blighted king's figures: the one who watches and the one who fights.
class Blighted_King_Animation_Helper final : public Component {
 public:
  // Stands him on the walls of `topTransform`.
  void Initialize();

  Ref<Potato_Rig_Controller> rigController;
  Ref<GameObject> topTransform;
  Template blightKingBattlePotatoPrefab;
};

// Has the idle king pick one of his ten fidgets every 900 frames.
class BlightKingIdleAnimations {
 public:
  static constexpr const char* RANDOM_INT_NAME = "randomInt";

  void OnStateEnter(Animator& animator);
  void OnStateUpdate(Animator& animator);

 private:
  int stateReset_ = 0;
};

}  // namespace Kolvane
