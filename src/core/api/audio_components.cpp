/*
 * Plays clips chosen by index, on request or at the start, and the on and off sounds of a switch.
 */
#include "core/api/audio_components.h"

#include "core/api/audio_helper.h"
#include "platform/base/containers.h"
#include "platform/base/log.h"
#include "platform/scene/game_object.h"

namespace Kolvane {

void PlayAudioComponent::PlayAudioClip(int playThis) {
  // An index outside clips, which is any index when clips is empty, is logged and plays nothing.
  if (playThis < 0 || playThis >= Count(clips)) {
    return Log::Warning("A PlayAudioComponent is attempting to play audio that is out of range of its clips!");
  }
  Audio::Play(clips[playThis], audioType, {.volume = volume});
}

void PlayAudioComponent::OnStart() {
  if (playOnStart) PlayAudioClip(soundToPlayOnStart);
}

void Toggle_Sound_Component::PlayToggleSound(bool On) {
  const std::string& clip = On ? OptionalOnSound : OptionalOffSound;
  // On falls back to click_0 and off to click_1.
  if (clip.empty()) return Sounds().PlayAClick(On ? 0 : 1);
  Audio::Play(clip, AudioGroup::Interface);
}

void Toggle_Sound_Component::InverseSceneObjectEnabled(bool disabled) {
  InverseDisableSceneObject->SetActive(!disabled);
}

}  // namespace Kolvane
