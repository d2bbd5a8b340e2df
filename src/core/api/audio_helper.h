#pragma once

#include <string>

#include "core/api/service.h"

namespace Kolvane {

// Plays sounds by their file names in assets/audio/interface, music and world. An unknown name is logged, and is
// silent.
class IAudioHelper : public IControllerService {
 public:
  virtual void PlayUISound(const std::string& UISound) = 0;
  // Pauses whatever music plays first.
  virtual void PlayMusic(const std::string& MusicSound) = 0;
  virtual void PlayWorldSound(const std::string& sound) = 0;

  void PlayAClick(int soundNum) { PlayUISound("click_" + std::to_string(soundNum)); }
  void PlayDingSound() { PlayWorldSound("ding"); }
  void PlayGiveThudGroup() { PlayWorldSound("thud"); }
  void PlayResearchBubblesSound() { PlayWorldSound("short_bubbles"); }
  // The answer to anything that is refused.
  void PlayDenySound() { PlayUISound("deny"); }
};

// Sounds().PlayDenySound();
inline IAudioHelper& Sounds() { return GetController<IAudioHelper>(); }

}  // namespace Kolvane
