#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

// Components that play clips directly, by their path under assets/audio/.
namespace Kolvane {

class PlayAudioComponent final : public Component {
 public:
  void PlayAudioClip(int playThis);

  std::vector<std::string> clips;
  float volume = 1;
  AudioGroup audioType = AudioGroup::Effects;
  bool playOnStart = false;
  int soundToPlayOnStart = 0;

 private:
  void OnStart() override;
};

// The sound of an on/off switch. Without clips of its own it uses the two clicks.
class Toggle_Sound_Component final : public Component {
 public:
  void PlayToggleSound(bool On);
  void InverseSceneObjectEnabled(bool disabled);

  std::string OptionalOnSound;
  std::string OptionalOffSound;
  Ref<GameObject> InverseDisableSceneObject;
};

}  // namespace Kolvane
